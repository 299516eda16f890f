#pragma once

namespace dewdrop {

class Bakery;

/// Turns the SVG sheets of art/ into one atlas for each top folder.
void BakeArt(Bakery& bakery);

} // namespace dewdrop
