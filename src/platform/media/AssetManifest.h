// The manifest of an asset library ("library.json" in the library's ZIP):
// every class the library exports, by name, with its kind and what it needs.
// docs/asset-library.md describes the format; this reads and checks it, so a
// library that passes has no dangling name, no cycle and no size past the
// limits below.
#pragma once

#include "platform/formats/Parsed.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

enum class AssetKind { Bitmap, Sound, Clip, DisplayClass };
enum class SoundFormat { Ogg, Wav };

struct FrameLabel {
    std::string name;
    std::uint32_t frame = 1; // Frames count from 1, as a clip's currentFrame does.
};

// A strip or grid of equal frames in one picture, read row by row.
struct ClipLayout {
    std::uint32_t frameWidth = 0;
    std::uint32_t frameHeight = 0;
    std::uint32_t frameCount = 0;
    std::uint32_t columns = 0; // frameCount for a strip.
    double frameRate = 0;
    std::vector<FrameLabel> labels;

    std::uint32_t rows() const { return columns ? (frameCount + columns - 1) / columns : 0; }
};

enum class ChildType { Bitmap, Text, Shape, Class };
enum class ShapeKind { Rect, RoundRect, Ellipse };
enum class TextAlign { Left, Center, Right };

struct TextSpec {
    std::string text;
    double width = 100;
    double height = 20;
    double size = 12;
    std::uint32_t color = 0x000000;
    bool bold = false;
    TextAlign align = TextAlign::Left;
};

struct ShapeSpec {
    ShapeKind kind = ShapeKind::Rect;
    double width = 0;
    double height = 0;
    std::uint32_t fill = 0x000000;
    double fillAlpha = 1;
    double radius = 0; // Corner radius of a RoundRect.
    std::optional<std::uint32_t> lineColor;
    double lineWidth = 0;
};

struct ChildSpec {
    ChildType type = ChildType::Bitmap;
    std::string name; // Instance name, may be empty.
    double x = 0;
    double y = 0;
    std::string className; // Bitmap: a bitmap class; Class: a clip or display class.
    TextSpec text;
    ShapeSpec shape;
};

struct ClassSpec {
    std::string name;
    AssetKind kind = AssetKind::Bitmap;
    std::string file; // Entry in the library's ZIP; none for a display class.
    SoundFormat soundFormat = SoundFormat::Ogg;
    ClipLayout clip;
    std::vector<ChildSpec> children;
};

struct AssetManifest {
    static constexpr std::string_view kFileName = "library.json";
    static constexpr std::string_view kFormat = "tovalo-assets";
    static constexpr int kVersion = 1;

    static constexpr std::size_t kMaxClasses = 20000;
    static constexpr std::size_t kMaxNameBytes = 256;
    static constexpr std::size_t kMaxChildren = 2000;
    static constexpr std::size_t kMaxNesting = 32;
    static constexpr std::size_t kMaxInstanceNodes = 50000; // Per class, nested children expanded.
    static constexpr std::uint32_t kMaxFrames = 10000;
    static constexpr double kMaxExtent = 16384;
    static constexpr double kMaxCoordinate = 1e6;

    std::vector<ClassSpec> classes; // In manifest order.

    const ClassSpec* find(std::string_view name) const;

private:
    friend Parsed<AssetManifest> parseAssetManifest(std::string_view json);
    std::unordered_map<std::string, std::size_t> m_index;
};

Parsed<AssetManifest> parseAssetManifest(std::string_view json);

std::string_view assetKindName(AssetKind kind);

} // namespace platform
