/*
 * Builds cache keys from a box's draw settings and its current pixels, and keeps drawn box pixels
 * in a per-thread hash bounded by a total pixel count. keyFor decides whether a box can be cached
 * at all and hashes its pixels row by row; find and insert then serve or store the drawn result
 * under that key.
 */
#include "text_box_cache.h"

namespace plotwell {

std::optional<TextBoxCache::Key> TextBoxCache::keyFor(const QImage& image, const QRect& box, const QString& text,
                                                      unsigned format, QRgb pen, const QFont& font)
{
    // Kept pixels are put back as they are, which is the same picture only on an
    // opaque image.
    if (qsizetype(box.width()) * box.height() > kMaxBoxPixels || !image.rect().contains(box) || image.depth() < 8 ||
        image.hasAlphaChannel())
        return std::nullopt;
    Key key{text, box.size(), format, pen, font, image.logicalDpiX(), image.logicalDpiY(), image.format(), 0};
    const qsizetype bytesPerPixel = image.depth() / 8;
    size_t hash = 0;
    // Each row's bytes are chained into one hash, starting at box.left() * bytesPerPixel: on a
    // 32-bit image a box at left 10 and 20 wide hashes 80 bytes from offset 40 of each row.
    for (int y = box.top(); y <= box.bottom(); ++y)
        hash = qHashBits(image.constScanLine(y) + box.left() * bytesPerPixel, box.width() * bytesPerPixel, hash);
    key.background = hash;
    return key;
}

const QImage* TextBoxCache::find(const Key& key) const
{
    const auto it = entries_.constFind(key);
    return it == entries_.constEnd() ? nullptr : &it.value();
}

void TextBoxCache::insert(const Key& key, const QImage& pixels)
{
    const qsizetype n = qsizetype(pixels.width()) * pixels.height();
    // The whole cache is dropped, not only old entries, and the new entry is still kept
    // afterwards.
    if (pixels_ + n > kMaxPixels)
        clear();
    entries_.insert(key, pixels);
    pixels_ += n;
}

void TextBoxCache::clear()
{
    entries_.clear();
    pixels_ = 0;
}

TextBoxCache& TextBoxCache::local()
{
    // Each thread gets its own cache, so calls from different threads never share entries.
    thread_local TextBoxCache cache;
    return cache;
}

size_t qHash(const TextBoxCache::Key& key, size_t seed)
{
    return qHashMulti(seed, key.text, key.box.width(), key.box.height(), key.format, key.pen, key.font, key.dpiX,
                      key.dpiY, int(key.imageFormat), key.background);
}

} // namespace plotwell
