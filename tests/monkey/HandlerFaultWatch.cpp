// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandlerFaultWatch.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace kobant::monkey {
namespace {

// For the abort handler, which may only make plain system calls.
volatile int capturing = -1;    // the file while an event runs
volatile int savedStderr = -1;

void PassOn(int file)
{
    char buffer[4096];
    off_t at = 0;
    ssize_t got;
    while ((got = pread(file, buffer, sizeof buffer, at)) > 0) {
        if (write(STDERR_FILENO, buffer, static_cast<std::size_t>(got)) < 0)
            break;
        at += got;
    }
}

extern "C" void OnAbort(int signal)
{
    if (capturing >= 0) {
        dup2(savedStderr, STDERR_FILENO);
        PassOn(capturing);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

HandlerFaultWatch::HandlerFaultWatch()
{
    char name[] = "/tmp/kobant-monkey-stderr-XXXXXX";
    file_ = mkstemp(name);
    if (file_ < 0)
        return;
    unlink(name);
    savedStderr = dup(STDERR_FILENO);
    std::signal(SIGABRT, OnAbort);
}

HandlerFaultWatch::~HandlerFaultWatch()
{
    if (file_ < 0)
        return;
    std::signal(SIGABRT, SIG_DFL);
    close(savedStderr);
    savedStderr = -1;
    close(file_);
}

void HandlerFaultWatch::Begin()
{
    if (file_ < 0)
        return;
    std::fflush(stderr);
    // The file's offset is shared with standard error's: rewind it too.
    if (ftruncate(file_, 0) != 0 || lseek(file_, 0, SEEK_SET) != 0)
        return;
    dup2(file_, STDERR_FILENO);
    capturing = file_;
}

std::string HandlerFaultWatch::End()
{
    if (file_ < 0 || capturing < 0)
        return {};
    std::fflush(stderr);
    capturing = -1;
    dup2(savedStderr, STDERR_FILENO);
    struct stat status {};
    if (fstat(file_, &status) != 0 || status.st_size == 0)
        return {};
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    const ssize_t got = pread(file_, text.data(), text.size(), 0);
    text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    PassOn(file_);
    return text;
}

} // namespace kobant::monkey
