#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backends/desktop/Opacity.h"
#include "engine/render/DrawList.h"
#include "engine/render/RepaintRegion.h"

struct Picture;

// How a phone checks, frame by frame, that painting only where the picture changed shows what painting it whole would.
enum class RepaintCheck {
  None,
  // Each tile's quads, exactly, against those of the picture before, under the same covers: every tile that differs
  // must lie in the repainted region. Cheap, and needs no OpenGL.
  Tiles,
  // Each frame painted both ways with the real renderer, into framebuffers of the same kind, and read back: the two
  // pictures must be the same to the byte.
  Pictures,
};

// What a check found over the frames that it compared: those whose draw list differed from the one on show, which the
// program paints.
struct RepaintFindings {
  int64_t frames = 0, partFrames = 0, wrongFrames = 0;
  // Pixels that differ, or tiles that should have been repainted and were not.
  int64_t wrong = 0;
  std::string firstWrong;

  // One line for a report of the check, or nothing when it found nothing wrong.
  std::string Fault(RepaintCheck check) const;
  // The fields that a command's JSON line adds, each after a comma; none without a check.
  std::string JsonFields(RepaintCheck check) const;
};

// The covers that the software renderer finds in a draw list, which keeps its pages at half size. The pages are read
// at once, as the renderer reads them when it loads them, from the current run or from one of its own.
class SoftwareCovers {
 public:
  SoftwareCovers();

  std::vector<PixelRect> operator()(const DrawList& list, glm::ivec2 pixels) const;

 private:
  std::vector<PageOpacity> pages_;
};

// Follows the frames of a phone and checks each one's repaint in one of those ways.
class RepaintWatch {
 public:
  static std::unique_ptr<RepaintWatch> Make(RepaintCheck check);
  virtual ~RepaintWatch() = default;

  // Checks the frame that has just run, unless its list is the one on show, which the program would not draw again.
  // `seconds` is the time played, to say where a fault was first seen.
  virtual void Frame(double seconds) = 0;
  // The game starts again, as a new program whose first picture is painted whole.
  virtual void Restart() = 0;
  // The picture on show now, as the player sees it, where the check paints one.
  virtual const Picture* Shown() { return nullptr; }

  const RepaintFindings& Found() const { return found_; }

 protected:
  RepaintFindings found_;
};
