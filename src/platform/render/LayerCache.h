// Offscreen layers of filtered (or cacheAsBitmap) nodes, kept between
// frames while the node is unchanged, within a memory budget (least
// recently used layers go first). A node has one layer, or up to
// kKeptPerNode when its drawings come back (a pulse's few outlines): each
// kept under its own key.
#pragma once

#include "platform/display/Matrix.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace platform::display {
class DisplayObject;
}

namespace platform::render {

class DigitCells;

struct LayerKey {
    uint64_t treeVersion = 0;
    // The device transform without its whole-pixel translation, which a
    // cached layer can follow by moving.
    double a = 1, b = 0, c = 0, d = 1, fracX = 0, fracY = 0;
    bool operator==(const LayerKey&) const = default;
};

// A rectangle of whole pixels within a raster.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool isEmpty() const { return width <= 0 || height <= 0; }
};

struct Layer {
    cairo_surface_t* surface = nullptr;
    int originX = 0; // device position of the layer's top-left for the translation it was drawn at
    int originY = 0;
    double tx = 0; // the translation it was drawn at
    double ty = 0;
    // Where the raster has any pixels at all, and a rectangle where all of
    // them are opaque (empty when none is worth having): a paste can skip
    // the rest, and copy instead of blending there.
    PixelBox ink;
    PixelBox opaque;
    // Cut at the surface's edge: it stands for the drawing only at the
    // translation it was drawn at.
    bool cut = false;
    // Where the raster was last pasted on the screen, and at what alpha.
    struct Shown {
        bool onScreen = false;
        int x = 0;
        int y = 0;
        double alpha = 1;
    } shown;
    // A one-line text's glyph cells, kept from frame to frame while only its
    // digits change; null for anything else.
    std::shared_ptr<DigitCells> cells;
};

// Finds the ink and a large opaque rectangle of a finished ARGB raster.
void measureRaster(Layer& layer);
// The same of premultiplied ARGB pixels: WIDTH x HEIGHT, rows STRIDE bytes apart.
void measurePixels(
    const unsigned char* pixels, int width, int height, int stride, PixelBox& ink, PixelBox& opaque);

class LayerCache {
public:
    static constexpr size_t kKeptPerNode = 8;
    // What storing a layer does with the node's other layers.
    enum class Others { Drop, Keep };

    explicit LayerCache(size_t budgetBytes);
    ~LayerCache();
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;

    // The cached layer of the node for this key, or null; it becomes the
    // node's latest.
    Layer* find(const display::DisplayObject& node, const LayerKey& key);
    // The same without making it the latest: for looking ahead in a frame.
    const Layer* peek(const display::DisplayObject& node, const LayerKey& key) const;
    // The node's layer found or stored last, whatever its key, or null; KEY,
    // when given, gets the key it was kept under.
    Layer* latest(const display::DisplayObject& node, LayerKey* key = nullptr);
    // The node's latest layer, changed in place, kept under KEY from now on
    // (in place of any other under KEY); null when the node has none.
    Layer* rekey(const display::DisplayObject& node, const LayerKey& key);
    // Takes ownership of the surface, in place of the node's layer under the
    // same key and, unless OTHERS says keep, of all its other layers; the
    // node's least recently used goes past kKeptPerNode. Null when it did
    // not fit the budget.
    Layer* store(
        const display::DisplayObject& node, const LayerKey& key, Layer layer, Others others = Others::Drop);
    // Whether the node was drawn with this key in one of its last
    // kKeptPerNode drawings while nothing was kept of it, in an earlier
    // frame than FRAME; notes that it is drawn now.
    bool drawnBefore(const display::DisplayObject& node, const LayerKey& key, uint64_t frame);
    // Drops layers (and notes) of nodes that are gone; looks only when a
    // display object was destroyed since the last look.
    void prune();
    size_t bytes() const { return m_bytes; }
    // The layers kept, of all nodes.
    size_t size() const { return m_count; }

private:
    struct Entry {
        LayerKey key;
        Layer layer;
        size_t bytes = 0;
        uint64_t lastUse = 0;
    };
    struct Node {
        std::weak_ptr<const display::DisplayObject> owner;
        std::vector<Entry> entries;
    };
    Entry* entryOf(uint64_t id, const LayerKey& key);
    void evict(Node& node, size_t at);
    void evictAll(uint64_t id);
    void fitBudget();

    size_t m_budget;
    size_t m_bytes = 0;
    size_t m_count = 0;
    uint64_t m_clock = 0;
    std::unordered_map<uint64_t, Node> m_nodes;
    struct Note {
        std::weak_ptr<const display::DisplayObject> owner;
        std::vector<LayerKey> keys; // the last few, latest last
        uint64_t frame = 0; // when the latest was drawn
    };
    std::unordered_map<uint64_t, Note> m_drawnOnce;
    uint64_t m_destroyedSeen = 0;
    // Something was kept of a node no shared pointer owns: gone for prune() at once.
    bool m_unowned = false;
};

} // namespace platform::render
