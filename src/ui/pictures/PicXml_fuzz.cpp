// The picture list comes from the server: reading it and registering its
// rows must never crash, whatever the bytes.
#include "ui/pictures/LoadingIndicator.h"
#include "ui/pictures/PicCollection.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// Drops every request without calling its callbacks, so no load ever completes and the run stays
// within parsing, registering and reading rows.
class NoFiles final : public ui::PictureSource {
public:
    void fetch(const std::string&, Progress, Fetched) override { }
    void decodePicture(ui::Bytes, Decoded) override { }
    void openLibrary(ui::Bytes, Opened) override { }
};

} // namespace

// Input that does not parse ends the run early; otherwise its rows are registered and each id is
// looked up again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto rows = ui::PicCollection::readPicXml(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!rows)
        return 0;
    NoFiles files;
    ui::NullLoadingIndicator indicator;
    ui::PicCollection pics(files, indicator);
    pics.data(*rows, "id", "name", "src", "isZip");
    for (const auto& row : rows->elements()) {
        // A row without an id is looked up under an empty string, which exercises that path too.
        const std::string id = row["id"].isNullish() ? std::string() : row["id"].toString();
        (void)pics.getIdName(id);
        (void)pics.getIdSrc(id);
    }
    return 0;
}
