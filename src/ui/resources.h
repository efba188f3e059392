#pragma once

namespace motrivo {
// Registers the compiled-in pictures; the library is static, so the program
// and the tests call this once before the first window is made.
void InitResources();
}
