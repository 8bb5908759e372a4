#pragma once

namespace vandoria {

// Screen and camera-frustum measures.
class ScreenUtils {
public:
    // Diagonals above this many inches are tablets, the rest phones.
    static constexpr float TABLET_DIAGONAL_INCHES = 6.5f;

    // Height of the main camera's view at distance z (0 without a main camera).
    static float getFrustrumHeight(float z);
    // That height times the main camera's aspect ratio.
    static float getFrustrumWidth(float z);
    // The screen's diagonal in inches from its pixel size and reported density; 0 when
    // the platform reports no density (the device then counts as a phone).
    static float DeviceDiagonalSizeInInches();
    // DeviceDiagonalSizeInInches() > 6.5.
    static bool IsTablet();
    // Width of an orthographic main camera's view (0 without a main camera or screen height).
    static float GetOrthographicScreenWidth();
};

}  // namespace vandoria
