# SPDX-License-Identifier: GPL-3.0-or-later
# A class share for the tests: a FUSE file system that shows the folder
# <backing> at <mountpoint> and fails as network shares fail. The first line
# of the file <mode> (outside the mount, read at every request) says how:
#   normal      passes every request on
#   hang-all    holds every request but a look at the mount point itself
#               until the mode changes, as a share whose server stopped
#               answering while the folder still seems to be there
#   hang        holds every write until the mode changes; prints "held" when
#               it holds one
#   lose        takes writes and stores nothing, as a server that died with
#               the rows in its client's cache
#   fail-flush  the same, and closing or syncing the file fails, as sshfs
#               reports a server gone
#   no-append   refuses files opened for appending, as some SMB clients do,
#               after making the file when asked to
# Prints "ready" once mounted; ends when the file system is unmounted.
# Usage: faulty_share.py <backing> <mountpoint> <mode>
import errno
import os
import sys
import time

from fusepy import FUSE, FuseOSError, Operations


class FaultyShare(Operations):
    def __init__(self, backing, mode_file):
        self.backing = backing
        self.mode_file = mode_file

    def mode(self):
        try:
            with open(self.mode_file) as f:
                return f.readline().strip()
        except OSError:
            return 'normal'

    def hold_while(self, mode):
        while self.mode() == mode:
            time.sleep(0.05)

    def real(self, path, hold=True):
        if hold:
            self.hold_while('hang-all')
        return os.path.join(self.backing, path.lstrip('/'))

    def init(self, path):
        print('ready', flush=True)

    def getattr(self, path, fh=None):
        # The mount point answers, so that the folder seems to be there.
        try:
            st = os.lstat(self.real(path, hold=path != '/'))
        except OSError as error:
            raise FuseOSError(error.errno)
        return {key: getattr(st, key) for key in (
            'st_mode', 'st_nlink', 'st_uid', 'st_gid', 'st_size',
            'st_atime', 'st_mtime', 'st_ctime')}

    def readdir(self, path, fh):
        return ['.', '..'] + os.listdir(self.real(path))

    def mkdir(self, path, mode):
        os.mkdir(self.real(path), mode)

    def rmdir(self, path):
        os.rmdir(self.real(path))

    def unlink(self, path):
        os.unlink(self.real(path))

    def rename(self, old, new):
        os.rename(self.real(old), self.real(new))

    def link(self, target, source):
        os.link(self.real(source), self.real(target))

    def chmod(self, path, mode):
        os.chmod(self.real(path), mode)

    def chown(self, path, uid, gid):
        os.chown(self.real(path), uid, gid)

    def utimens(self, path, times=None):
        os.utime(self.real(path), times)

    def truncate(self, path, length, fi=None):
        os.truncate(self.real(path), length)

    def refuse_append(self, flags):
        if flags & os.O_APPEND and self.mode() == 'no-append':
            raise FuseOSError(errno.EOPNOTSUPP)

    # With raw_fi each request gets the open file's record, whose flags tell
    # an append from a write.
    def open(self, path, fi):
        self.refuse_append(fi.flags)
        fi.fh = os.open(self.real(path), fi.flags & ~os.O_APPEND)
        return 0

    def create(self, path, mode, fi):
        fd = os.open(self.real(path), os.O_WRONLY | os.O_CREAT | os.O_TRUNC, mode)
        try:
            self.refuse_append(fi.flags)
        except FuseOSError:
            os.close(fd)
            raise
        fi.fh = fd
        return 0

    def read(self, path, size, offset, fi):
        self.hold_while('hang-all')
        return os.pread(fi.fh, size, offset)

    def write(self, path, data, offset, fi):
        mode = self.mode()
        if mode == 'hang':
            print('held', flush=True)
            self.hold_while('hang')
            mode = self.mode()
        if mode in ('lose', 'fail-flush'):
            return len(data)
        return os.pwrite(fi.fh, data, offset)

    def flush(self, path, fi):
        if self.mode() == 'fail-flush':
            raise FuseOSError(errno.EIO)
        return 0

    def fsync(self, path, datasync, fi):
        if self.mode() == 'fail-flush':
            raise FuseOSError(errno.EIO)
        os.fsync(fi.fh)
        return 0

    def release(self, path, fi):
        os.close(fi.fh)
        return 0


if __name__ == '__main__':
    backing, mountpoint, mode_file = sys.argv[1:4]
    # Every request reaches the file system at once: no cached sizes, and
    # writes that go straight through, as on a network share.
    FUSE(FaultyShare(backing, mode_file), mountpoint, foreground=True,
         raw_fi=True, attr_timeout=0, entry_timeout=0, direct_io=True)
