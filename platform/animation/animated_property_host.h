#pragma once
// What a component implements so that clips can drive its float properties (an image's alpha,
// a text's colour, a light's intensity) by name, without the animation system knowing the
// component. Names are looked up once, when a clip is bound; every frame then goes by index.
#include <string_view>

class AnimatedPropertyHost {
public:
    // An index >= 0 for a property this component lets clips drive, -1 otherwise.
    virtual int FindAnimatedProperty(std::string_view name) const = 0;
    virtual float GetAnimatedProperty(int index) const = 0;
    virtual void SetAnimatedProperty(int index, float value) = 0;

protected:
    ~AnimatedPropertyHost() = default;
};
