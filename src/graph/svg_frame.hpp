// The frame of the graph's SVG: the <svg> element with what it says of itself, the title and
// description, the clip path of the frame and the frame drawn; and the note that stands
// instead where no readable picture exists.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "graph/image_mapping.hpp"
#include "graph/marked_points.hpp"
#include "markup/markup.hpp"
#include "report/cubic.hpp"

namespace kurve {

// A square's value on each axis of squared paper.
struct Squares {
  double x;
  double y;
};

// `<svg xmlns="http://www.w3.org/2000/svg" id="ID" role="img"`: the picture's start tag
// begun. Its size follows (the screen's in CSS pixels, the paper's in mm), then
// picture_head.
void start_svg(Markup& out, std::string_view id);

// The rest of the start tag: the graph's font and ink, the window's ends (data-x-min …
// data-y-max, map's window), on squared paper a square's values (data-x-square,
// data-y-square), and data-file, the saved file's name with the coefficients
// ("kurvendiskussion_0_-3_0_1.svg"); then <title> "Graph von " and the caption, <desc>, and
// map's frame as the clip path of the id `clip`, which the curve names.
void picture_head(Markup& out, std::string_view clip, const Mapping& map,
                  const MarkedPoints& marked, Coefficients f, std::string_view caption,
                  const std::optional<Squares>& squares);

// The screen's frame: a white rect.frame with a grey edge. (Squared paper's grid is its own.)
void draw_frame(Markup& out, const Mapping& map);

// The picture's text, </svg> closing it; the note instead where a number written was not
// finite.
std::string finish_picture(Markup& out);

// The image where no readable picture exists: <svg id="graph"> with a German title,
// description and a note in a frame, never "inf" or "nan".
std::string no_picture_note();

}  // namespace kurve
