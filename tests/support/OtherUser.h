#pragma once
// Root reads every file, so a test of a refusal runs its check as user nobody
// instead. Nobody may not enter the build folder (a checkout in a private
// home, a fresh `mktemp -d`), so a program it runs is first copied out.
#include <sys/types.h>

#include <functional>
#include <string>

inline constexpr uid_t kNobody = 65534;

// Gives up root's groups and becomes nobody: true when that worked.
bool BecomeNobody();

// A copy of `program` in a mode-0755 folder under /tmp that any user may run,
// made once per process and removed when it ends.
const std::string& CopyForEveryone(const std::string& program);

// Runs `check` in a child process as nobody: its result (0..125), or 126 when
// the child could not become nobody.
int RunAsNobody(const std::function<int()>& check);
