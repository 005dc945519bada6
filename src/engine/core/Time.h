/*
 * Gives static read access to one shared clock state. World resets it on construction and advances
 * it at the top of each Step, so the values hold still for the rest of the frame.
 */
#pragma once
namespace engine {

struct TimeState {
    // Doubles, because small deltas are summed for a long time: near 100000 seconds a float moves
    // only in steps of 1/128 second.
    double time = 0, unscaledTime = 0, realtime = 0;
    float deltaTime = 0, smoothDeltaTime = 0, unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.01f;
    float timeScale = 1;
    long frameCount = 0;
    bool inFixed = false;
};

// Game time of the current world. Scaled time stops while timeScale is 0; real time never does.
class Time {
public:
    static float time() { return static_cast<float>(s_.time); }
    static double timeAsDouble() { return s_.time; }
    static float deltaTime() { return s_.deltaTime; }
    static float smoothDeltaTime() { return s_.smoothDeltaTime; }
    static float unscaledTime() { return static_cast<float>(s_.unscaledTime); }
    static float unscaledDeltaTime() { return s_.unscaledDeltaTime; }
    static float realtimeSinceStartup() { return static_cast<float>(s_.realtime); }
    static double realtimeSinceStartupAsDouble() { return s_.realtime; }
    static float fixedDeltaTime() { return s_.fixedDeltaTime; }
    static float timeScale() { return s_.timeScale; }
    static long frameCount() { return s_.frameCount; }

    // A negative scale becomes 0, so scaled time cannot run backwards.
    static void SetTimeScale(float scale) { s_.timeScale = scale < 0 ? 0 : scale; }
    // With a value of 0 or less, World runs no fixed steps.
    static void SetFixedDeltaTime(float dt) { s_.fixedDeltaTime = dt; }

private:
    friend class World;
    static inline TimeState s_;
};

}  // namespace engine
