#pragma once
// Turns the enabled canvases into one mesh in screen pixels: each canvas from its root down,
// parents before children, so later elements draw on top (the same order pointers are tested
// in, reversed). Inactive objects and branches whose transparency reaches 0 add nothing.
class UiMesh;
class Transform;
struct UiRect;
struct UiMap;

class UiBatcher {
public:
    static void Build(UiMesh& mesh);

private:
    static void Visit(UiMesh& mesh, const Transform* t, const UiRect& parentRect, const UiMap& map, float alpha);
};
