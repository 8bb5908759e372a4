#pragma once
// The layout sample: a 2 x 3 grid of coloured cells (`StaticGridLayout`), a white target
// framed by four border pieces stretched to it (`FillBorders`) and, along the bottom, the
// strip of 3D elements (`FillHorizontalWith3DObjects`).

namespace vandoria {

// Builds the "SampleLayout" scene.
void BuildSampleLayout();

}  // namespace vandoria
