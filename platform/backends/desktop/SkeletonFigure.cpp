/*
 * Turns a look, an animation name and a time into a list of flat shapes, keeping no state between
 * calls. The name is matched once to a kind of move, which with the time gives a lift off the
 * floor. Without any dressed part the pictogram alone is placed; otherwise legs, body, head and
 * hat are pushed in that order, so later shapes cover the joints of earlier ones. Sizes are shares
 * of one height, and the head hangs on the body and the hat on the head, so moving one carries
 * what sits above it.
 */
#include "platform/backends/desktop/SkeletonFigure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Desktop {

namespace {

enum class Move { Still, Bob, Step, Hop, Slump };

bool Has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

// The first list with a match wins, and matching is case-sensitive: a name holding both "Walk" and
// "Sad" steps.
Move MoveOf(const std::string& animation) {
    if (animation.empty() || animation == "None" || animation == "<empty>") return Move::Still;
    for (const char* part : {"Walk", "Come", "Leave"})
        if (Has(animation, part)) return Move::Step;
    for (const char* part : {"Happy", "Great", "Good", "Heart", "Excited", "Wave"})
        if (Has(animation, part)) return Move::Hop;
    for (const char* part : {"Sad", "Fail", "Nervous"})
        if (Has(animation, part)) return Move::Slump;
    return Move::Bob;
}

// How far the figure is lifted, as a share of its height.
float Lift(Move move, double time) {
    const double turn = 2 * std::numbers::pi * time;
    switch (move) {
        // Runs from 0 to its peak at half a second and back, so the figure never sinks below the
        // floor.
        case Move::Bob: return static_cast<float>(0.015 * (0.5 - 0.5 * std::cos(turn)));
        // The absolute sine peaks twice a second, at 0.25 and 0.75, once for each raised leg.
        case Move::Step: return static_cast<float>(0.03 * std::abs(std::sin(turn)));
        case Move::Hop: return static_cast<float>(0.08 * std::abs(std::sin(turn)));
        default: return 0;
    }
}

constexpr Color kSkin{0.96f, 0.80f, 0.65f, 1};
constexpr Color kDark{0.20f, 0.16f, 0.14f, 1};
constexpr Color kPlainBody{0.70f, 0.70f, 0.74f, 1};

using Shape = SkeletonFigure::Shape;

Shape Block(Rect box, Color color) { return {Shape::Kind::Block, box, color, {}}; }
Shape Round(Rect box, Color color) { return {Shape::Kind::Round, box, color, {}}; }
Shape Glyph(Rect box, const std::string& glyph) { return {Shape::Kind::Glyph, box, Color{}, glyph}; }

// A square of `side` centred on `x` with its bottom at `bottom`.
Rect Standing(float x, float bottom, float side) { return {x - side / 2, bottom - side, side, side}; }

}  // namespace

std::vector<Shape> SkeletonFigure::Shapes(const Rect& box, const Look& look, const std::string& glyph,
                                          const std::string& animation, double time) {
    std::vector<Shape> shapes;
    if (box.width <= 0 || box.height <= 0) return shapes;
    const Move move = MoveOf(animation);
    const float cx = box.x + box.width / 2, floor = box.y + box.height;
    if (!look.IsFigure()) {
        if (glyph.empty()) return shapes;
        // Leaves room for the hop: in a box of 100 by 100 the side is 90 and the highest lift 7.2.
        const float side = 0.9f * std::min(box.width, box.height);
        shapes.push_back(Glyph(Standing(cx, floor - Lift(move, time) * side, side), glyph));
        return shapes;
    }
    // The figure's height: the box's, or less in a box too narrow for a figure of three quarters as wide.
    const float u = std::min(box.height, box.width / 0.75f);
    const float lift = Lift(move, time) * u;
    // Legs: while stepping, one is raised at a time.
    const bool leftUp = move == Move::Step && std::sin(2 * std::numbers::pi * time) > 0;
    // Exactly one leg is up during a step: the left at 0.25 seconds, the right at 0.75 and also at
    // 0.
    const bool rightUp = move == Move::Step && !leftUp;
    for (const auto& [side, up] : {std::pair{-1.0f, leftUp}, std::pair{1.0f, rightUp}}) {
        const float raise = up ? 0.04f * u : 0;
        // The leg's top reaches 0.02 of the height into the body, which is drawn over it and hides
        // the joint.
        shapes.push_back(Block({cx + side * 0.09f * u - 0.05f * u, floor - 0.12f * u - lift - raise, 0.10f * u, 0.12f * u}, kDark));
    }
    const Rect body{cx - 0.23f * u, floor - 0.50f * u - lift, 0.46f * u, 0.40f * u};
    shapes.push_back(Block(body, look.body ? look.body->color : kPlainBody));
    if (look.body && !look.body->glyph.empty())
        shapes.push_back(Glyph(Standing(cx, body.y + body.height * 0.85f, body.width * 0.6f), look.body->glyph));
    // The head, lower when slumped; its attachment is the hair around the face.
    const float s = 0.30f * u;
    // The head overlaps the body by 0.03 of the height, or 0.06 when slumped.
    const Rect head = Standing(cx, body.y + 0.03f * u + (move == Move::Slump ? 0.03f * u : 0), s);
    // A head pictogram replaces hair, face and eyes together.
    if (look.head && !look.head->glyph.empty()) {
        shapes.push_back(Glyph(head, look.head->glyph));
    } else {
        if (look.head) shapes.push_back(Round(head, look.head->color));
        // With hair, the face shrinks to leave a rim at the top and sides but keeps the head's
        // bottom edge; without it, the face fills the head.
        const Rect face = look.head ? Rect{head.x + 0.08f * s, head.y + 0.25f * s, 0.84f * s, 0.75f * s} : head;
        shapes.push_back(Round(face, kSkin));
        // Eyes are measured from the head, not the face, so hair doesn't shift them.
        for (const float side : {-1.0f, 1.0f})
            shapes.push_back(Block({cx + side * 0.17f * s - 0.035f * s, head.y + 0.55f * s, 0.07f * s, 0.07f * s}, kDark));
    }
    if (look.hat) {
        if (!look.hat->glyph.empty()) {
            // Standing still, this hat's top lies exactly one figure height above the floor.
            shapes.push_back(Glyph(Standing(cx, head.y + 0.13f * u, 0.36f * u), look.hat->glyph));
        } else {
            const Rect brim{cx - 0.525f * s, head.y + 0.06f * u - 0.05f * u, 1.05f * s, 0.05f * u};
            shapes.push_back(Block({cx - 0.4f * s, brim.y - 0.14f * u, 0.8f * s, 0.14f * u}, look.hat->color));
            shapes.push_back(Block(brim, look.hat->color));
        }
    }
    return shapes;
}

}  // namespace Engine::Desktop
