/*
 * Keeps one process-wide seam, creating a QtSeam on first use unless another was installed
 * earlier.
 */
#include "seam.h"

#include "qtseam.h"

namespace motrivo {
namespace {
std::unique_ptr<Seam>& current()
{
    static std::unique_ptr<Seam> instance;
    return instance;
}
}  // namespace

Seam& seam()
{
    if (!current())
        current() = std::make_unique<QtSeam>();
    return *current();
}

void installSeam(std::unique_ptr<Seam> seam)
{
    current() = std::move(seam);
}

}  // namespace motrivo
