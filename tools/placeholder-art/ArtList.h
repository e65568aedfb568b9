// The lists of the pictures and sounds the client asks for by name, from
// which the placeholder art is made: the shell's and toolkit's list
// (tools/placeholder-art/names.txt), one list per screen family
// (src/modules/<family>/pictures.txt) and the tables' pictures. They read as
// one (ArtList::fromFiles): a library named in several lists gathers their
// entries, and a name two lists give must be the same art in both.
//
//   library assets/main.lib          the following entries go into this library
//   size 120 44                      the size of the following entries that give none
//   bitmap TongYongBg 960 640        a picture class
//   button Login                     btnSkin_Login_up, btnSkin_Login_over, btnSkin_Login_down
//   tab tab1                         tabBtn_tab1_up, tabBtn_tab1_selected
//   sound mouseclick 120 880         a tone: milliseconds, then hertz
//   clip sign 1000 600 35            a frame strip: design size, frame count
//   strip lv{0..9} 14 28 19          a picture of frames side by side: frame size, frame count
//   effect manxing0 140 179 7        a strip of see-through frames, a soft light crossing them
//   picture assets/create/teamLogo{1..15}.png 277 310   loose pictures
//
// "{a..b}" in a name stands for one entry per number from a to b.
#pragma once

#include "platform/formats/Parsed.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace placeholder {

enum class EntryKind { Bitmap, Button, Tab, Sound, Clip, Picture, Strip, Effect };

struct Entry {
    EntryKind kind = EntryKind::Bitmap;
    std::string name; // a class name, or for Picture a path under the served root
    int width = 0;
    int height = 0;
    int milliseconds = 0; // Sound
    int hertz = 0; // Sound
    int frames = 0; // Clip, Strip, Effect (whose width and height are a frame's)
    int line = 0;
    std::string list {}; // the list file it comes from; empty for parse()
};

struct Library {
    std::string path; // under the served root, "assets/main.lib"
    std::vector<Entry> entries;
    int line = 0;
};

struct ArtList {
    std::vector<Library> libraries;
    std::vector<Entry> pictures; // loose pictures

    static platform::Parsed<ArtList> parse(std::string_view text);
    static platform::Parsed<ArtList> fromFile(const std::filesystem::path& file);
    // The lists as one, in order (see merge).
    static platform::Parsed<ArtList> fromFiles(const std::vector<std::filesystem::path>& files);
    // INTO with MORE's entries added: a library of a path INTO has takes them in
    // after its own. A name both give is kept once when it is the same art (kind,
    // size, tone, frames); otherwise it is an error naming both places.
    static platform::Parsed<ArtList> merge(ArtList into, ArtList more);

    // Every class name a library exports, in list order (a button gives three).
    static std::vector<std::string> classNames(const Library& library);
};

// "a{1..3}b" -> a1b, a2b, a3b; a name without braces is itself.
std::vector<std::string> expandRange(std::string_view name);

} // namespace placeholder
