// A save cut off in its very last instant, as a kill -9 or a power cut cuts it.
#pragma once

#include <functional>

namespace SalvaUccisa {

// Runs `salva` in a child process that dies, killed, at the first rename it makes, before the rename happens: the
// rename that ends a whole-file write, which gives the new content the file's name. True when the child died there;
// false when it ended any other way (the save never reached its rename). Nothing of the child comes back but what it
// left on the disk.
bool esegui(const std::function<void()>& salva);

} // namespace SalvaUccisa
