// PNG encoding: signature, IHDR, one zlib-compressed IDAT, IEND.
#include "app/png_writer.h"

#include <zlib.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace tapgrid {

namespace {

// Encodes an image as a PNG in memory, then writes it out in one go. writePng turns the pixels
// into rows with rgbRows, deflates them, and builds the file from chunks with appendChunk, whose
// length and checksum go through appendBigEndian. The output file is opened only once encoding is
// done, so an empty image or a failed compression leaves an existing file untouched.
void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void appendChunk(std::vector<std::uint8_t>& out, const char (&type)[5],
                 const std::vector<std::uint8_t>& data) {
  appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // Taken after the length, because the checksum covers the type and data but not the length. An
  // offset stays good when the inserts below reallocate the buffer.
  const std::size_t typeStart = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + typeStart, static_cast<uInt>(out.size() - typeStart));
  appendBigEndian(out, static_cast<std::uint32_t>(crc));
}

// Rows of filter byte 0 followed by R, G, B.
std::vector<std::uint8_t> rgbRows(const XrgbImage& image) {
  const auto width = static_cast<std::size_t>(image.width);
  std::vector<std::uint8_t> rows;
  // One filter byte per row: a 2 x 3 image needs (2 * 3 + 1) * 3 = 21 bytes.
  rows.reserve((width * 3 + 1) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    // Rows are stepped by pitch, not width * 4, since a surface may pad them. Widening first keeps
    // the product from overflowing int.
    const std::uint8_t* row = image.pixels + static_cast<std::ptrdiff_t>(y) * image.pitch;
    rows.push_back(0);
    for (std::size_t x = 0; x < width; ++x) {
      std::uint32_t pixel = 0;
      // Copying the word needs no alignment and reads it in native byte order, which the shifts
      // below rely on.
      std::memcpy(&pixel, row + x * 4, sizeof pixel);
      rows.push_back(static_cast<std::uint8_t>(pixel >> 16));
      rows.push_back(static_cast<std::uint8_t>(pixel >> 8));
      rows.push_back(static_cast<std::uint8_t>(pixel));
    }
  }
  return rows;
}

}  // namespace

std::string writePng(const XrgbImage& image, const std::filesystem::path& file) {
  if (image.width <= 0 || image.height <= 0 || image.pixels == nullptr) return "empty image";
  const std::vector<std::uint8_t> rows = rgbRows(image);
  // Goes in as the buffer's worst-case capacity and comes back as the real compressed length.
  uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()),
                Z_BEST_SPEED) != Z_OK) {
    return "cannot compress the image";
  }
  packed.resize(packedSize);

  std::vector<std::uint8_t> header;
  appendBigEndian(header, static_cast<std::uint32_t>(image.width));
  appendBigEndian(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no interlace

  std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  appendChunk(png, "IHDR", header);
  appendChunk(png, "IDAT", packed);
  appendChunk(png, "IEND", {});

  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "wb"),
                                                            &std::fclose);
  if (!out) return "cannot write " + file.string() + ": " + std::strerror(errno);
  // Flushing brings a failed write to light while it can still be reported; the handle's closer
  // drops its own result.
  if (std::fwrite(png.data(), 1, png.size(), out.get()) != png.size() ||
      std::fflush(out.get()) != 0) {
    return "cannot write " + file.string() + ": " + std::strerror(errno);
  }
  return {};
}

}  // namespace tapgrid
