#pragma once

namespace dewdrop {

class Bakery;

/// Makes video/NAME.ogv of every storyboard assets/video/NAME.svg.
void BakeVideos(Bakery& bakery);

} // namespace dewdrop
