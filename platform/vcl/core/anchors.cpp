#include "vcl/core/anchors.h"

namespace {

// One axis: near and far are whether the control's low and high edges are
// anchored.
void AnchorAxis(bool nearEdge, bool farEdge, int delta, int &low, int &high)
{
    if (nearEdge && farEdge) {
        high += delta;
    } else if (farEdge) {
        low += delta;
        high += delta;
    } else if (!nearEdge) {
        low += delta / 2;
        high += delta / 2;
    }
}

} // namespace

TRect AnchoredBounds(const TRect &bounds, TSize parentBefore, TSize parentNow, TAnchors anchors)
{
    TRect result = bounds;
    AnchorAxis(anchors.Contains(akLeft), anchors.Contains(akRight), parentNow.cx - parentBefore.cx,
               result.Left, result.Right);
    AnchorAxis(anchors.Contains(akTop), anchors.Contains(akBottom), parentNow.cy - parentBefore.cy,
               result.Top, result.Bottom);
    return result;
}
