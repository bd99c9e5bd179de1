// Preloaded into the program by test_nowrite.py: the first ellipse it draws
// throws, as a paint handler that fails would, so that the error box shows.
// Later ones are drawn as usual.

#include <QPainter>
#include <QRectF>
#include <atomic>
#include <dlfcn.h>
#include <stdexcept>

void QPainter::drawEllipse(const QRectF &rect)
{
    using Draw = void (*)(QPainter *, const QRectF &);
    static const auto next =
        reinterpret_cast<Draw>(dlsym(RTLD_NEXT, "_ZN8QPainter11drawEllipseERK6QRectF"));
    static std::atomic<bool> thrown{false};
    if (!thrown.exchange(true))
        throw std::runtime_error("The shape could not be drawn");
    next(this, rect);
}
