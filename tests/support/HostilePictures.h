#pragma once

#include <string>
#include <vector>

/// Pictures made to cost their reader more than their size would say.
namespace dewdrop::HostilePictures {

/// A square RGBA picture, all clear, whose image data inflates to `extraBytes` more than it needs.
std::string PngBomb(int side, std::size_t extraBytes);
/// A square RGBA picture, all clear, with these chunks before its image data.
std::string PngWithChunks(int side, const std::vector<std::string>& chunks);
/// A text chunk whose compressed text inflates to that many bytes.
std::string CompressedText(std::size_t bytes);
/// A square RGBA picture, all clear, in the seven passes of an interlaced PNG.
std::string InterlacedPng(int side);

/// A progressive JPEG of 3 colours with one scan for each coefficient of each colour: 190 in all.
std::string JpegOfManyScans();
/// The same picture in the ten scans of an ordinary progressive JPEG.
std::string ProgressiveJpeg();

} // namespace dewdrop::HostilePictures
