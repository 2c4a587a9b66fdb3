# SPDX-FileCopyrightText: 2026 Qelvoran developers
# SPDX-License-Identifier: MIT

# The program's own faces, Qelvoran Sans (regular and bold) and Qelvoran Serif (bold): the
# characters a front end shows, cut by subset-face with fontTools (Debian: python3-fonttools)
# from the installed simplified-Chinese faces (fonts-noto-cjk) and renamed, as their licence
# (SIL Open Font License 1.1) asks of a changed font. Searched for on the building machine, also
# when building for another platform. One rule for the window's and the web page's faces.
#
#   qelvoran_subset_faces(<list variable> EXTENSION otf|woff2 TEXT_FILES <file>...
#                         TEXT <characters> [SHOWN_ONLY])
#
# Sets <list variable> to the three files made in the current binary folder's faces/.
set(QELVORAN_SUBSET_FACE ${CMAKE_CURRENT_LIST_DIR}/subset-face)

function(qelvoran_subset_faces faces)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SHOWN_ONLY" "EXTENSION;TEXT" "TEXT_FILES")
    set(text_arguments)
    foreach(file IN LISTS arg_TEXT_FILES)
        list(APPEND text_arguments --text-in ${file})
    endforeach()
    if(arg_SHOWN_ONLY)
        list(APPEND text_arguments --shown-only)
    endif()
    set(made)
    foreach(face "Sans Regular" "Sans Bold" "Serif Bold")
        string(REPLACE " " ";" parts "${face}")
        list(GET parts 0 kind)
        list(GET parts 1 weight)
        find_file(QELVORAN_NOTO_${kind}_${weight} Noto${kind}CJK-${weight}.ttc
            PATHS /usr/share/fonts PATH_SUFFIXES opentype/noto NO_CMAKE_FIND_ROOT_PATH
            DOC "Noto ${kind} CJK ${weight} (Debian: fonts-noto-cjk)" REQUIRED)
        set(output ${CMAKE_CURRENT_BINARY_DIR}/faces/Qelvoran${kind}-${weight}.${arg_EXTENSION})
        add_custom_command(OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/faces
            COMMAND ${QELVORAN_SUBSET_FACE}
                --from ${QELVORAN_NOTO_${kind}_${weight}} --face "Noto ${kind} CJK SC"
                --family "Qelvoran ${kind}" ${text_arguments}
                --text "${arg_TEXT}" --output ${output}
            DEPENDS ${QELVORAN_SUBSET_FACE} ${arg_TEXT_FILES} ${QELVORAN_NOTO_${kind}_${weight}}
            VERBATIM)
        list(APPEND made ${output})
    endforeach()
    set(${faces} ${made} PARENT_SCOPE)
endfunction()
