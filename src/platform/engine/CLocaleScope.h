#pragma once

#include <locale.h>

namespace engine {

// While it lives, the thread that made it reads and writes numbers (strtod, localeconv, printf) in the "C"
// locale, whatever the process's own locale is or becomes meanwhile. A worker that parses the game's files
// holds one: SDL's X11 keyboard start sets the process's locale to the player's for a moment, and a comma
// decimal there would otherwise change what "1.5" reads as, halfway through a file. Where no locale of its
// own can be had (out of memory), the thread keeps the process's.
class CLocaleScope {
public:
    CLocaleScope();
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t own_;
    locale_t previous_ = nullptr;
};

}  // namespace engine
