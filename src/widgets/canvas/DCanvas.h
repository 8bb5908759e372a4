#pragma once
#include <deque>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture2D.h"

#include "widgets/canvas/DPen.h"
#include "widgets/canvas/Rgba32.h"

namespace vandoria {

// A software paint canvas: w x h RGBA pixels (pixel (i, j) is element i + j * w, its
// centre at (i + 0.5, j + 0.5)), a round pen, a textured brush, an undo history over
// pooled buffers and a coverage score against a template. Names ending in F take
// normalised points (0..1 across the canvas). Main thread only.
class DCanvas {
public:
    using Buffer = std::vector<Rgba32>;

    DCanvas() = default;

    Buffer pixels;
    bool canUndo = false;
    bool canRedo = false;
    // Saved pictures kept for undo; the oldest goes back to the pool past it.
    int maxUndo = 4;
    std::vector<Buffer> hpool;
    std::deque<Buffer> hundo;  // back is the top
    std::vector<Buffer> hredo;
    std::optional<DPen> pen;
    Rgba32 pen_color{0, 0, 255, 255};
    int w = 0;
    int h = 0;
    // Template pixels already painted; absent until CreateTester.
    std::optional<std::vector<bool>> vali;
    Buffer vali_color;
    bool err = false;
    int valid_pixels = 0;
    int valid_c = 0;
    float sX = 0.0f;
    float sY = 0.0f;
    float brushL = 0.0f;
    float brushFade = 0.0001f;
    std::vector<float> brushPattern;
    float brushNoise = 0.4f;
    float brushNoiseDetail = 10.3f;
    bool eraserMode = false;
    bool brushStart = false;

    // New size, every pixel transparent white; history and template stay.
    void Resize(int W, int H);
    void InitHistory();
    void SaveState();
    void Undo();
    void Redo();
    // The template: `texture` sampled at canvas size; clears the picture.
    void CreateTester(const engine::Texture2D& texture);
    // Share of template pixels painted; 0 without template pixels.
    float getEval() const;

    // A capsule of the pen's radius with a one-pixel soft edge; with a template only
    // template pixels are painted, and `err` tells whether none was.
    void DrawLine(float x0, float y0, float x1, float y1);
    void DrawLineF(engine::Vector2 p0, engine::Vector2 p1);
    void DrawStampF(engine::Vector2 p);
    void BeginStrokeF(engine::Vector2 p);
    void NextStrokeF(engine::Vector2 p);
    void BeginStroke(float x, float y);
    void NextStroke(float x, float y);

    void BeginBrushStrokeF(engine::Vector2 p);
    void BeginBrushStroke(float x, float y);
    void NextBrushStrokeF(engine::Vector2 p);
    void NextBrushStroke(float x, float y);
    // One brush segment: bristle pattern across, fade along, paper noise; erases in
    // `eraserMode`. Never looks at the template.
    void DrawBrushLine(float x0, float y0, float x1, float y1);

    static float rand(engine::Vector2 p);
    static engine::Vector2 fract(engine::Vector2 p);
    static engine::Vector2 floor(engine::Vector2 p);
    static float noise(engine::Vector2 p);
    static float dis32(Rgba32 a, Rgba32 b);

private:
    Buffer TakeBuffer();
    float PenRadius() const { return pen ? static_cast<float>(pen->w) : 0.0f; }
};

}  // namespace vandoria
