#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Qelvoran developers
# SPDX-License-Identifier: MIT
"""cmake/reproducible-zip: the same entries in any order, made by any user, give the same zip,
every entry intact."""

import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zipfile

SORT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "cmake", "reproducible-zip")

# As CPack writes them: a folder, files with their own permissions and a fixed date.
ENTRIES = [
    ("qelvoran/licences/", b"", 0o40755),
    ("qelvoran/qelvoran.exe", b"MZ" + bytes(range(256)) * 40, 0o100755),
    ("qelvoran/LICENSE.txt", "许可 MIT\r\n".encode() * 30, 0o100644),
    ("qelvoran/licences/Qt-LGPL-3.0-only.txt", b"LGPL\r\n" * 500, 0o100644),
]


# The extra fields CPack writes: the modification time, and the user and group who ran it.
TIME_EXTRA = struct.pack("<HHBI", 0x5455, 5, 1, 1797163200)


def owner_extra(user):
    return struct.pack("<HHBBIBI", 0x7875, 11, 1, 4, user, 4, user)


def write_zip(path, entries, user):
    with zipfile.ZipFile(path, "w") as archive:
        for name, data, mode in entries:
            info = zipfile.ZipInfo(name, date_time=(2026, 12, 13, 12, 0, 0))
            info.external_attr = mode << 16
            info.create_system = 3
            info.extra = TIME_EXTRA + owner_extra(user)
            archive.writestr(info, data, compress_type=zipfile.ZIP_DEFLATED, compresslevel=6)


def sorted_copy(folder, order, user=0):
    path = os.path.join(folder, "-".join(str(i) for i in order) + f"-{user}.zip")
    write_zip(path, [ENTRIES[i] for i in order], user)
    subprocess.run([sys.executable, SORT, path], check=True)
    return path


class SortZipEntriesTest(unittest.TestCase):
    def test_any_order_gives_the_same_bytes_in_name_order(self):
        with tempfile.TemporaryDirectory() as folder:
            paths = [
                sorted_copy(folder, order, user)
                for order, user in (([0, 1, 2, 3], 0), ([3, 2, 1, 0], 0), ([2, 0, 3, 1], 4321))
            ]
            contents = [open(path, "rb").read() for path in paths]
            self.assertEqual(contents[0], contents[1])
            self.assertEqual(contents[0], contents[2])
            with zipfile.ZipFile(paths[1]) as archive:
                self.assertEqual(archive.namelist(), sorted(name for name, _, _ in ENTRIES))

    def test_every_entry_keeps_its_bytes_date_and_permissions(self):
        with tempfile.TemporaryDirectory() as folder:
            path = sorted_copy(folder, [3, 1, 0, 2])
            with zipfile.ZipFile(path) as archive:
                self.assertIsNone(archive.testzip())
                for name, data, mode in ENTRIES:
                    info = archive.getinfo(name)
                    self.assertEqual(archive.read(info), data, name)
                    self.assertEqual(info.external_attr >> 16, mode, name)
                    self.assertEqual(info.date_time, (2026, 12, 13, 12, 0, 0), name)
                    self.assertEqual(info.extra, TIME_EXTRA, name)


if __name__ == "__main__":
    unittest.main()
