/*
 * Claims a folder for one holder through an exclusive flock on a file inside it. The constructor
 * does all the work: it either keeps the descriptor, whose lifetime is the lock's, or records an
 * outcome through Fail.
 */
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    // A game that can hold the folder but not write there would fail at its first save.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0) {
        Fail(Outcome::NotWritable, errno);
        return;
    }
    // O_CLOEXEC keeps a program started later from inheriting the descriptor, and with it the
    // lock.
    const int fd = ::open((folder / kFileName).c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail(errno == EISDIR ? Outcome::NotAFile : Outcome::NotWritable, errno);
        return;
    }
    struct stat info {};
    const bool file = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting; errno
    // is saved before close can change it.
    const int error = file && ::flock(fd, LOCK_EX | LOCK_NB) != 0 ? errno : 0;
    if (!file || error != 0) {
        ::close(fd);
        if (!file) Fail(Outcome::NotAFile, 0);
        else Fail(error == EWOULDBLOCK ? Outcome::InUse : Outcome::NotWritable, error == EWOULDBLOCK ? 0 : error);
        return;
    }
    fd_ = fd;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

void DataFolderLock::Fail(Outcome outcome, int error) {
    outcome_ = outcome;
    if (error != 0) reason_ = std::strerror(error);
}

}  // namespace Engine
