# SPDX-License-Identifier: GPL-3.0-or-later
# A class folder on a share that has stopped answering, for the tests of the
# start: mounts FOLDER's files read-only at MOUNT with FUSE, and holds every
# request but a look at the mount itself until the file RELEASE exists, as a
# server that hangs and later comes back.
# Usage: hanging_folder.py FOLDER MOUNT RELEASE
import errno
import os
import sys
import time

from fusepy import FUSE, FuseOSError, Operations

folder, mount, release = sys.argv[1:4]


def hang():
    while not os.path.exists(release):
        time.sleep(0.05)


class HangingFolder(Operations):
    def _path(self, path):
        return os.path.join(folder, path.lstrip('/'))

    def getattr(self, path, fh=None):
        # The mount point answers, so that the folder seems to be there.
        if path != '/':
            hang()
        try:
            status = os.lstat(self._path(path))
        except OSError as error:
            raise FuseOSError(error.errno)
        keys = ('st_mode', 'st_nlink', 'st_size', 'st_uid', 'st_gid', 'st_atime', 'st_mtime',
                'st_ctime')
        return {key: getattr(status, key) for key in keys}

    def readdir(self, path, fh):
        hang()
        return ['.', '..'] + os.listdir(self._path(path))

    def open(self, path, flags):
        hang()
        if flags & (os.O_WRONLY | os.O_RDWR):
            raise FuseOSError(errno.EROFS)
        return os.open(self._path(path), os.O_RDONLY)

    def read(self, path, size, offset, fh):
        hang()
        os.lseek(fh, offset, os.SEEK_SET)
        return os.read(fh, size)

    def release(self, path, fh):
        os.close(fh)


FUSE(HangingFolder(), mount, foreground=True, ro=True)
