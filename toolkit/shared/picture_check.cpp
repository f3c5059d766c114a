// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_check.h"

#include <cstddef>
#include <cstdint>

namespace {

// Reads the bytes front to back; past the end every read gives 0 and marks the
// reader as run out.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  bool Ok() const { return !overrun_; }
  std::size_t Left() const { return bytes_.size() - at_; }
  std::uint8_t Byte() {
    if (at_ >= bytes_.size()) {
      overrun_ = true;
      return 0;
    }
    return static_cast<std::uint8_t>(bytes_[at_++]);
  }
  // Each read in its own statement: the operands of | are read in no set order.
  std::uint32_t LittleEndian16() {
    const std::uint32_t low = Byte();
    return low | (std::uint32_t{Byte()} << 8);
  }
  std::uint32_t BigEndian16() {
    const std::uint32_t high = Byte();
    return (high << 8) | Byte();
  }
  std::uint32_t BigEndian32() {
    const std::uint32_t high = BigEndian16();
    return (high << 16) | BigEndian16();
  }
  void Skip(std::size_t count) {
    if (count > Left()) {
      overrun_ = true;
      at_ = bytes_.size();
      return;
    }
    at_ += count;
  }
  bool Takes(std::string_view text) {
    if (bytes_.substr(at_, text.size()) != text) return false;
    at_ += text.size();
    return true;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
  bool overrun_ = false;
};

// GIF data sub-blocks up to their terminator.
void SkipSubBlocks(Reader& in) {
  for (std::uint8_t size = in.Byte(); size != 0 && in.Ok(); size = in.Byte()) in.Skip(size);
}

void SkipColourTable(Reader& in, std::uint8_t flags) {
  if ((flags & 0x80) != 0) in.Skip(3u << ((flags & 7) + 1));
}

bool IsGif(Reader in) {
  if (!in.Takes("GIF87a") && !in.Takes("GIF89a")) return false;
  in.Skip(4);  // the screen's size
  const std::uint8_t flags = in.Byte();
  in.Skip(2);
  SkipColourTable(in, flags);
  while (in.Ok()) {
    switch (in.Byte()) {
      case 0x21:  // an extension
        in.Byte();
        SkipSubBlocks(in);
        break;
      case 0x2C: {  // the first image
        in.Skip(4);
        const std::uint32_t width = in.LittleEndian16();
        const std::uint32_t height = in.LittleEndian16();
        SkipColourTable(in, in.Byte());
        in.Byte();  // the code size
        SkipSubBlocks(in);
        return in.Ok() && width > 0 && height > 0;
      }
      default:  // the trailer before any image, or no block at all
        return false;
    }
  }
  return false;
}

bool IsStartOfFrame(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool IsJpeg(Reader in) {
  if (!in.Takes("\xFF\xD8")) return false;
  bool framed = false;
  while (in.Ok()) {
    if (in.Byte() != 0xFF) return false;
    std::uint8_t marker = in.Byte();
    while (marker == 0xFF && in.Ok()) marker = in.Byte();                // fill bytes
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (marker == 0xD9) return false;                                    // the end before any scan
    const std::uint32_t length = in.BigEndian16();
    if (length < 2 || length - 2 > in.Left()) return false;
    if (marker == 0xDA) return framed;  // the first scan, after its frame
    if (IsStartOfFrame(marker)) {
      if (length < 8) return false;
      in.Byte();         // precision
      in.BigEndian16();  // the height may come later, after the first scan
      if (in.BigEndian16() == 0) return false;
      framed = true;
      in.Skip(length - 7);
    } else {
      in.Skip(length - 2);
    }
  }
  return false;
}

bool IsPng(Reader in) {
  if (!in.Takes("\x89PNG\r\n\x1A\n")) return false;
  if (in.BigEndian32() != 13 || !in.Takes("IHDR")) return false;
  const std::uint32_t width = in.BigEndian32();
  const std::uint32_t height = in.BigEndian32();
  if (width == 0 || height == 0) return false;
  in.Skip(5 + 4);  // the rest of the header and its checksum
  while (in.Ok()) {
    const std::uint32_t length = in.BigEndian32();
    if (in.Takes("IDAT")) return in.Ok() && length <= in.Left();
    if (in.Takes("IEND")) return false;
    in.Skip(4);
    in.Skip(static_cast<std::size_t>(length) + 4);
  }
  return false;
}

}  // namespace

bool IsPictureFile(std::string_view bytes) {
  const Reader in(bytes);
  return IsGif(in) || IsJpeg(in) || IsPng(in);
}
