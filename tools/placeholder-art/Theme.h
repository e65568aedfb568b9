// What a placeholder shows, decided by rules on its name, folder and size
// rather than name by name, so a family that adds names to its list gets
// art of the right kind: full-screen backdrops are a floodlit pitch,
// panels and boxes gradient plates with a rim, beds for typed text pale
// fields, bar pieces seamless strips, badges, jerseys and player portraits
// drawn apart by shape, colours, stripes and number, currencies and items
// as icons of their kind.
#pragma once

#include <string>
#include <string_view>

namespace placeholder {

enum class Art {
    Backdrop, // a full screen: the pitch under floodlights
    Panel, // a plate: frames, list rows, cards
    Sheet, // a box's pale sheet under its dark text, with a title band
    Highlight, // a plate marked chosen (a selected row, a pressed cell)
    Field, // a pale bed under typed or shown text
    PageBox, // a page number's box: a middle tone that white and black figures both read on
    Band, // a piece of a bar or frame drawn in slices; tiles seamlessly
    Button,
    Tab,
    Badge, // a club badge
    Jersey,
    Portrait, // a player's head and shoulders
    Flag,
    Coin, // premium gold
    Money, // club funds
    Reputation,
    Energy,
    Experience,
    Ball,
    Star,
    Medal, // a ranking place
    Card, // red, yellow or a player card
    Trend, // a player's condition, from best (1) to worst (5)
    Lock,
    Gift, // a package of rewards
    Mission, // a kind of mission: a scroll with its number
    Position, // training for a line of the team: 0 keeper, 1 defence, 2 midfield, 3 attack, 4 all
    Formation, // the formation's lines of players on a small pitch
    Building,
    Emblem, // any other small icon: a medallion with its initial
    Digit, // a picture of one digit
};

// How a button looks: where it leads.
enum class Role { Confirm, Cancel, Arrow, Plain };
enum class Pointing { Right, Left, Up, Down };

struct Subject {
    Art art = Art::Panel;
    int number
        = 0; // Badge, Jersey, Portrait, Digit, Medal, Trend, Position: which; Formation: its lines ("4231")
    std::string lines; // Formation: the players per line, goal to attack
    Role role = Role::Plain; // Button
    Pointing pointing = Pointing::Right; // an Arrow button
    bool vertical = false; // a Band that runs down (a scroll bar's pieces)
    bool boxPiece = false; // a Band that is one slice of a box: 1-3 its title band, 4 its body, 5-8 its rim
    unsigned hue = 0; // a stable choice among colours, from the name
};

// The subject of the picture at PATH (a class name, or a loose picture's path
// under the served root) of WIDTH x HEIGHT. BUTTON or TAB when it is the skin
// of one.
Subject subjectOf(std::string_view path, int width, int height, bool button = false, bool tab = false);

// The name printed small in the picture's corner: the class name, or the
// loose picture's file name.
std::string printedName(std::string_view path);

} // namespace placeholder
