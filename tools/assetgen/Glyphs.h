#pragma once
// Pictograms as shapes, centred on c and about s across (canvas units), so any skin can fill,
// outline or shadow them.

#include "Shapes.h"

namespace assetgen {

Shape NoteGlyph(Vec2 c, float s);
Shape BellGlyph(Vec2 c, float s);
Shape GearGlyph(Vec2 c, float s);
Shape HomeGlyph(Vec2 c, float s);
Shape RetryGlyph(Vec2 c, float s);
Shape NextGlyph(Vec2 c, float s);
Shape PlayGlyph(Vec2 c, float s);
Shape PauseGlyph(Vec2 c, float s);
Shape LevelsGlyph(Vec2 c, float s);
Shape ClapperGlyph(Vec2 c, float s);
Shape PodiumGlyph(Vec2 c, float s);
Shape BulbGlyph(Vec2 c, float s);
Shape LockGlyph(Vec2 c, float s);
Shape CheckGlyph(Vec2 c, float s);
Shape CrossGlyph(Vec2 c, float s);
Shape ShareGlyph(Vec2 c, float s);
Shape ThumbGlyph(Vec2 c, float s);
// An arc from angle a0 to a1 (clockwise on screen) ending in an arrowhead at a1.
Shape CurvedArrow(Vec2 centre, float radius, float halfWidth, float a0, float a1);
// The glyph struck through from upper left to lower right, with a clear gap around the stroke.
Shape StruckThrough(Shape glyph, Vec2 c, float s);

} // namespace assetgen
