#!/bin/sh
# Renders the committed icon images from their SVG sources: the master for
# 256 px, and the pixel-aligned small drawings for 48, 32, 24 and 16 px, so
# their lines fall on whole pixels. Then packs the Windows icon from them.
# Needs rsvg-convert (librsvg2-bin), ImageMagick and icotool (icoutils).
set -eu
cd "$(dirname "$0")"

render() { # source size
    rsvg-convert --width "$2" --height "$2" "$1" -o "ovalora-$2.tmp.png"
    # 8-bit RGBA whatever the content, without time stamps or other chunks.
    /usr/bin/convert "ovalora-$2.tmp.png" -strip -define png:exclude-chunks=date,time \
        "PNG32:ovalora-$2.png"
    rm "ovalora-$2.tmp.png"
}

render ovalora.svg 256
for size in 48 32 24 16; do
    render "ovalora-$size.svg" "$size"
done

# 256 px stored as PNG, the others as 32-bit bitmaps with alpha.
icotool --create --output=ovalora.ico --raw=ovalora-256.png \
    --bit-depth=32 ovalora-48.png ovalora-32.png ovalora-24.png ovalora-16.png
