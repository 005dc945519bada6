/*
 * Draws small scenes with the real renderer and checks the colours that come back, along with the
 * renderer's counts of what it drew, left out and holds on the GPU. A test sets camera_ and its
 * objects, calls Frame() to step the world and read the picture, then looks up world points with
 * AtWorld(). That lookup projects through camera_ into the last picture read, so camera_ must
 * point to a live camera and any change needs another Frame() before it can be seen. Colour checks
 * either compare channels, where lighting shifts the exact value, or use Near() where unlit
 * drawing makes it predictable. The sprite tests add a picture file and their own resource roots
 * on top of the shared fixture.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <array>

#include "RenderFixture.h"
#include "engine/render/EffectRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace pellark::test {
namespace {

using engine::Color;
using engine::Vec3;

TEST_F(RenderFixture, DrawsLaneRingAndBallWhereTheCameraProjectsThem) {
    BuildSmallTable();
    Frame();

    // The lane is 0.02 thick and centred on y = 0, so its top is at 0.01; looking at 0.011
    // projects a point just above that surface. The green margins hold whatever brightness the
    // lighting gives the lane.
    Pixel lane = AtWorld({-0.15f, 0.011f, -1.5f});
    EXPECT_GT(lane.g, lane.r + 0.15f);
    EXPECT_GT(lane.g, lane.b + 0.1f);
    // x = 0.09 is midway between the ring's 0.08 and 0.1 radii, so the point lands on the band
    // itself and not on an edge.
    Pixel ring = AtWorld({0.09f, 0.021f, -2.0f});
    EXPECT_GT(ring.r, 0.5f);
    EXPECT_LT(ring.g, 0.3f);
    // Through the ring one sees the lane's green again.
    Pixel hole = AtWorld({0, 0.011f, -2.0f});
    EXPECT_GT(hole.g, hole.r);
    // This is the ball's centre, which projects to the same pixel as the near surface in front of
    // it.
    Pixel ball = AtWorld({0.12f, 0.07f, -0.9f});
    EXPECT_GT(ball.r, 0.5f);
    EXPECT_GT(ball.g, 0.4f);
    EXPECT_LT(ball.b, 0.3f);
    // The lane is 0.5 wide, so it ends at x = 0.25 and 0.9 is well past it.
    EXPECT_TRUE(Near(AtWorld({0.9f, 0, -1.5f}), kBackground));
    // The ball sits to one side: the other side of the lane at the same depth is lane, not ball.
    Pixel mirrored = AtWorld({-0.12f, 0.011f, -0.9f});
    EXPECT_GT(mirrored.g, mirrored.r);
}

TEST_F(RenderFixture, DrawsOnlyInsideTheCameraViewportAndLeavesTheRestBlack) {
    BuildSmallTable();
    // The view covers the middle half of the width, from a quarter to three quarters. The fixed
    // columns 20 and 620 fall outside it only while the drawable is between about 80 and 826
    // pixels wide.
    camera_->rect = {0.25f, 0, 0.5f, 1};
    Frame();
    // Black here means the part outside the viewport, not the camera's background: that has 0.05
    // in red and green, just beyond the 0.04 Near() allows, so the two can be told apart.
    EXPECT_TRUE(Near(At(20, 480), {0, 0, 0}));
    EXPECT_TRUE(Near(At(620, 480), {0, 0, 0}));
    Pixel lane = AtWorld({0, 0.011f, -1.5f});
    EXPECT_GT(lane.g, lane.r + 0.15f);
    EXPECT_TRUE(Near(AtWorld({0.55f, 0, -2.5f}), kBackground));
}

TEST_F(RenderFixture, LitSurfacesFollowTheLightAndUnlitOnesDoNot) {
    struct Case {
        const char* shader;
        bool shaded;
    };
    for (Case c : {Case{"lit", true}, Case{"unlit", false}}) {
        SCOPED_TRACE(c.shader);
        // The camera looks along +z when unrotated, so half a turn about y points it from z = 2
        // back at the ball.
        auto* cam = engine::GameObject::Create("Main Camera", scene_);
        cam->transform().SetPosition({0, 0, 2});
        cam->transform().SetEulerAngles({0, 180, 0});
        camera_ = cam->AddComponent<engine::Camera>();
        auto* light = engine::GameObject::Create("Light", scene_);
        light->transform().SetEulerAngles({0, -90, 0});  // shines towards -x: the +x side is lit
        light->AddComponent<engine::Light>();
        auto* ball = MeshObject("Ball", engine::Mesh::Sphere(0.5f, 48, 32), {0.8f, 0.8f, 0.8f}, {0, 0, 0}, c.shader);
        Frame();
        // Both points lie on the ball's surface, as 0.4² + 0.3² = 0.5². They mirror each other in
        // x, so the camera sees them alike and only the light can make them differ.
        Pixel litSide = AtWorld({0.4f, 0, 0.3f});
        Pixel darkSide = AtWorld({-0.4f, 0, 0.3f});
        if (c.shaded) {
            EXPECT_GT(litSide.r, darkSide.r + 0.25f);
            EXPECT_GT(darkSide.r, 0.1f);  // ambient keeps the far side readable
        } else {
            EXPECT_TRUE(Near(litSide, {0.8f, 0.8f, 0.8f}));
            EXPECT_TRUE(Near(darkSide, {0.8f, 0.8f, 0.8f}));
        }
        // The next case builds its own camera, light and ball, so these must go first or both sets
        // would be drawn together. The extra Frame() steps the world without them; camera_ is
        // stale until the next case sets it, so no point may be looked up in between.
        engine::GameObject::Destroy(cam);
        engine::GameObject::Destroy(light);
        engine::GameObject::Destroy(ball);
        Frame();
    }
}

// A plane seen from straight above: its texture's u runs left to right on screen.
TEST_F(RenderFixture, MaterialsApplyTilingOffsetAndTheLightMap) {
    auto* cam = engine::GameObject::Create("Main Camera", scene_);
    cam->transform().SetPosition({0, 2, 0});
    cam->transform().SetEulerAngles({90, 0, 0});
    camera_ = cam->AddComponent<engine::Camera>();
    auto* plane = MeshObject("Plane", engine::Mesh::Plane(2, 2), Color::White(), {0, 0, 0}, "unlit");
    auto& mat = *plane->GetComponent<engine::MeshRenderer>()->material;
    // Four texels each, so that every point looked at lies between two texels of the same colour.
    auto strip = [](std::array<uint8_t, 4> a, std::array<uint8_t, 4> b) {
        // The first colour fills u from 0 to 0.5 and the second from 0.5 to 1. At u = 0.25, for
        // example, filtering mixes texels 0 and 1, which are the same colour.
        std::vector<uint8_t> px;
        for (const auto& t : {a, a, b, b}) px.insert(px.end(), t.begin(), t.end());
        return std::make_shared<engine::Texture>(4, 1, px);
    };
    mat.SetMainTexture(strip({255, 0, 0, 255}, {0, 0, 255, 255}));
    auto halfDark = strip({255, 255, 255, 255}, {0, 0, 0, 255});

    const Color red{1, 0, 0}, blue{0, 0, 1}, black{0, 0, 0};
    struct Case {
        const char* name;
        engine::Vec2 tiling, offset;
        bool lightMap;
        float u1, u2;  // where to look, as u of the plane
        Color at1, at2;
    };
    // Offset by half, u = 0.25 samples 0.75, which is blue, and 0.75 samples 1.25, which wraps to
    // 0.25, red. Tiled twice, 0.375 samples 0.75, blue, and 0.625 wraps to 0.25, red. In the last
    // case 0.375 is the telling point: the light map is white there, but would be black if it were
    // tiled to 0.75 as well.
    const Case cases[] = {
        {"plain", {1, 1}, {0, 0}, false, 0.25f, 0.75f, red, blue},
        {"offset by half wraps round", {1, 1}, {0.5f, 0}, false, 0.25f, 0.75f, blue, red},
        {"tiled twice repeats", {2, 1}, {0, 0}, false, 0.375f, 0.625f, blue, red},
        {"light map multiplies", {1, 1}, {0, 0}, true, 0.25f, 0.75f, red, black},
        {"light map ignores tiling", {2, 1}, {0, 0}, true, 0.375f, 0.875f, blue, black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one material, so each sets the scale, the offset and the light map anew;
        // the null texture keeps the plain cases free of a map.
        mat.mainTextureScale = c.tiling;
        mat.mainTextureOffset = c.offset;
        mat.SetTexture(engine::Material::kLightMap, c.lightMap ? halfDark : nullptr);
        Frame();
        // The plane is 2 wide and centred on the origin, so u maps to x = 2u - 1: 0.25 is looked
        // up at x = -0.5.
        EXPECT_TRUE(Near(AtWorld({c.u1 * 2 - 1, 0, 0}), c.at1));
        EXPECT_TRUE(Near(AtWorld({c.u2 * 2 - 1, 0, 0}), c.at2));
    }
}

// Adds a one-row picture, saved as a PNG in a temporary folder, that sprites can load by the name
// "strip".
class SpriteTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // A failed ASSERT in the base SetUp() returns only from that function, so this one has to
        // stop by itself.
        if (HasFatalFailure()) return;
        // Four frames side by side: red, green, blue, white.
        const uint8_t strip[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
        // The surface borrows the array instead of copying it, so the array must outlive it. The
        // row length is 16 bytes: 4 pixels of 4 bytes each.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(strip), 4, 1, 32, 16,
                                                            SDL_PIXELFORMAT_ABGR8888);
        ASSERT_EQ(IMG_SavePNG(s, (assets_.path() / "strip.png").c_str()), 0);
        SDL_FreeSurface(s);
        // The roots are static and shared by the whole process; they are kept here so that
        // TearDown() can put them back before the temporary folder goes.
        roots_ = engine::Resources::roots();
        engine::Resources::SetRoots({assets_.path()});
    }
    void TearDown() override {
        engine::Resources::SetRoots(roots_);
        RenderFixture::TearDown();
    }
    TempDir assets_;
    std::vector<std::filesystem::path> roots_;
};

TEST_F(SpriteTest, ShowsTheFramePlayedTintedAndFacingTheCameraWhenAsked) {
    auto* cam = engine::GameObject::Create("Main Camera", scene_);
    cam->transform().SetPosition({0, 0, -2});
    camera_ = cam->AddComponent<engine::Camera>();
    camera_->backgroundColor = kBackground;
    auto* o = engine::GameObject::Create("Digit", scene_);
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->texturePath = "strip";
    sprite->frameCount = 4;
    sprite->size = {0.5f, 0.5f};

    struct Case {
        const char* name;
        int frame;
        Color tint;
        float turn;  // degrees about y
        bool billboard;
        Color expected;
    };
    // With four frames, the middle of frame 2 is u = 2.5 / 4 = 0.625, the centre of the blue
    // texel, so its neighbours do not bleed in. The tint multiplies: white by 0.5 gives mid grey.
    const Case cases[] = {
        {"frame 0", 0, Color::White(), 0, false, {1, 0, 0}},
        {"frame 2", 2, Color::White(), 0, false, {0, 0, 1}},
        {"tinted", 3, {0.5f, 0.5f, 0.5f, 1}, 0, false, {0.5f, 0.5f, 0.5f}},
        {"edge-on flat sprite is not seen", 1, Color::White(), 90, false, kBackground},
        {"edge-on billboard still faces the camera", 1, Color::White(), 90, true, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sprite->Play(c.frame);
        sprite->color = c.tint;
        sprite->billboard = c.billboard;
        o->transform().SetEulerAngles({0, c.turn, 0});
        Frame();
        EXPECT_TRUE(Near(AtWorld({0, 0.1f, 0}), c.expected));
        // The count is of sprites submitted, not of those that leave pixels: the edge-on flat one
        // counts too.
        EXPECT_EQ(renderer().stats().sprites, 1);
    }
    // A missing picture shows as the stand-in rather than leaving a hole.
    sprite->texturePath = "no/such/picture";
    Frame();
    EXPECT_EQ(renderer().stats().sprites, 1);
    EXPECT_FALSE(Near(AtWorld({0, 0.1f, 0}), kBackground));
}

// A sprite out of view is neither drawn nor has its picture uploaded; one that reaches into the view
// only by its size or offset is still drawn.
TEST_F(SpriteTest, SpritesOutOfViewAreLeftOutBeforeTheirPictureIsUploaded) {
    auto* cam = engine::GameObject::Create("Main Camera", scene_);
    cam->transform().SetPosition({0, 0, -2});
    camera_ = cam->AddComponent<engine::Camera>();
    auto* o = engine::GameObject::Create("Callout", scene_);
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->texturePath = "strip";
    sprite->frameCount = 4;
    sprite->size = {0.5f, 0.5f};
    o->transform().SetPosition({0, 30, 0});
    Frame();
    // Taken after a frame in which the sprite was left out, so its picture cannot already be in
    // this number.
    const size_t uploaded = renderer().gpuObjectCount();
    EXPECT_EQ(renderer().stats().sprites, 0);
    EXPECT_EQ(renderer().stats().culled, 1);
    // Its middle is out of view, its lower edge in it.
    o->transform().SetPosition({0, 1.6f, 0});
    // The sprite now reaches from 1.6 - 1.2 = 0.4 up to 2.8.
    sprite->size = {0.5f, 2.4f};
    Frame();
    EXPECT_EQ(renderer().stats().sprites, 1);
    EXPECT_EQ(renderer().stats().culled, 0);
    EXPECT_EQ(renderer().gpuObjectCount(), uploaded + 1);
}

// Hands the renderer a fixed set of particles and a trail, as the effect components do.
class FixedEffect : public engine::EffectRenderer {
public:
    std::vector<Particle> particles;
    std::vector<TrailPoint> trail;
    // Assigning replaces whatever the list held, so the renderer gets exactly these particles.
    void CollectParticles(std::vector<Particle>& out) const override { out = particles; }
    void CollectTrail(std::vector<TrailPoint>& out) const override { out = trail; }
};

TEST_F(RenderFixture, ParticlesAndTrailsAddTheirLightToWhatIsBehind) {
    auto* cam = engine::GameObject::Create("Main Camera", scene_);
    cam->transform().SetPosition({0, 0, -2});
    camera_ = cam->AddComponent<engine::Camera>();
    camera_->backgroundColor = {0, 0, 0, 1};
    auto* wall = MeshObject("Wall", engine::Mesh::Box({4, 4, 0.01f}), {0.2f, 0.2f, 0.2f}, {0, 0, 1}, "unlit");
    (void)wall;
    auto* fx = engine::GameObject::Create("Sparks", scene_)->AddComponent<FixedEffect>();
    fx->particles = {{{-0.5f, 0.3f, 0}, 0.3f, 0, {0.5f, 0, 0, 1}}};
    fx->trail = {{{-0.6f, -0.4f, 0}, 0.1f, {0, 0.5f, 0, 1}}, {{0, -0.4f, 0}, 0.1f, {0, 0.5f, 0, 1}},
                 {{0.6f, -0.4f, 0}, 0.1f, {0, 0.5f, 0, 1}}};
    Frame();
    // Added light gives 0.2 + 0.5 = 0.7 in red and leaves the wall's 0.2 in the other channels;
    // ordinary blending at full alpha would have hidden the wall. The trail is looked up at x =
    // 0.3, between two of its points, to see that the stretch joining them is drawn.
    EXPECT_TRUE(Near(AtWorld({-0.5f, 0.3f, 0}), {0.7f, 0.2f, 0.2f}));
    EXPECT_TRUE(Near(AtWorld({0.3f, -0.4f, 0}), {0.2f, 0.7f, 0.2f}));
    EXPECT_TRUE(Near(AtWorld({0.3f, 0.3f, 0}), {0.2f, 0.2f, 0.2f}));
    EXPECT_EQ(renderer().stats().effects, 1);

    fx->visible = false;
    Frame();
    EXPECT_TRUE(Near(AtWorld({-0.5f, 0.3f, 0}), {0.2f, 0.2f, 0.2f}));
}

TEST_F(RenderFixture, GpuCopiesGoOnceTheirMeshesAndTexturesAreGone) {
    BuildSmallTable();
    Frame();
    size_t withBall = renderer().gpuObjectCount();
    const engine::Renderer::GpuMemory before = renderer().gpuMemory();
    auto box = engine::Mesh::Box({0.1f, 0.1f, 0.1f});
    const size_t boxBytes = box->vertices.size() * sizeof(engine::Mesh::Vertex) + box->indices.size() * sizeof(uint32_t);
    auto* extra = MeshObject("Extra", box, Color::White(), {0, 0.2f, -1});
    // The object must be the mesh's only owner, or destroying it later would not free the mesh and
    // its GPU copy would rightly stay. The byte count is taken before this.
    box.reset();
    extra->GetComponent<engine::MeshRenderer>()->material->SetMainTexture(
        std::make_shared<engine::Texture>(2, 3, std::vector<uint8_t>(2 * 3 * 4, 200)));
    Frame();
    // One new copy for the mesh and one for the texture.
    EXPECT_EQ(renderer().gpuObjectCount(), withBall + 2);
    // The memory benchmark's table counts what each copy holds, and forgets it with the copy.
    EXPECT_EQ(renderer().gpuMemory().textures, before.textures + 2 * 3 * 4);
    EXPECT_EQ(renderer().gpuMemory().meshes, before.meshes + boxBytes);
    engine::GameObject::Destroy(extra);
    // The copies need not go in the very next frame; the test gives the renderer 61 frames to drop
    // them.
    Frame(61);
    EXPECT_EQ(renderer().gpuObjectCount(), withBall);
    EXPECT_EQ(renderer().gpuMemory().textures, before.textures);
    EXPECT_EQ(renderer().gpuMemory().meshes, before.meshes);
}

TEST_F(RenderFixture, HiddenAndInactiveObjectsAreNotDrawn) {
    BuildSmallTable();
    auto* ball = engine::GameObject::Find("Ball");
    ASSERT_NE(ball, nullptr);
    Vec3 p{0.12f, 0.07f, -0.9f};
    // Hiding the renderer and deactivating the object are tried one at a time, each with the other
    // undone. The ball is redder than green and the lane greener than red, so more green at the
    // ball's place means the lane behind it shows.
    ball->GetComponent<engine::MeshRenderer>()->visible = false;
    Frame();
    EXPECT_GT(AtWorld(p).g, AtWorld(p).r);
    ball->GetComponent<engine::MeshRenderer>()->visible = true;
    ball->SetActive(false);
    Frame();
    EXPECT_GT(AtWorld(p).g, AtWorld(p).r);
    ball->SetActive(true);
    Frame();
    EXPECT_GT(AtWorld(p).r, 0.5f);
}

TEST_F(RenderFixture, SeeThroughMaterialsBlendOverWhatIsBehind) {
    BuildSmallTable();
    auto* glass = MeshObject("Glass", engine::Mesh::Box({0.3f, 0.3f, 0.01f}), {0, 0, 1, 0.5f}, {-0.1f, 0.1f, -1.2f},
                             "unlit");
    (void)glass;
    Frame();
    Pixel p = AtWorld({-0.1f, 0.1f, -1.2f});
    // Half-covering blue gives about 0.5 by itself. Green can only come from behind, and the
    // background's 0.05 is too little to pass, so it has to be the lane's.
    EXPECT_GT(p.b, 0.4f);
    EXPECT_GT(p.g, 0.15f);  // the lane shows through
}

// The table's pieces are placed by their vertices, their objects all at the origin: the order of
// see-through ones must follow where their triangles are, whichever was made first.
TEST_F(RenderFixture, SeeThroughMeshesPlacedByTheirVerticesAreDrawnFarthestFirst) {
    AddTableCamera();
    // The far pane is large enough to lie behind the near one wherever that is seen.
    auto pane = [](float z, float size) {
        auto m = engine::Mesh::Box({size, size, 0.01f});
        // Moving the vertices instead of the object leaves both objects at the same position, so
        // sorting by object position could not tell the panes apart.
        for (auto& v : m->vertices) v.position += Vec3{0, 0.3f, z};
        return m;
    };
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near pane made first" : "far pane made first");
        std::vector<engine::GameObject*> panes;
        auto addNear = [&] { panes.push_back(MeshObject("Near", pane(-0.8f, 0.3f), {1, 0, 0, 0.5f}, {0, 0, 0}, "unlit")); };
        auto addFar = [&] { panes.push_back(MeshObject("Far", pane(-1.4f, 1.2f), {0, 0, 1, 0.5f}, {0, 0, 0}, "unlit")); };
        if (nearFirst) addNear(), addFar();
        else addFar(), addNear();
        Frame();
        Pixel p = AtWorld({0, 0.3f, -0.8f});
        // Far pane first, blue is about 0.54 over the background; the near pane then halves it to
        // 0.27 and brings red to about 0.51. Drawn the other way round, red would be halved to
        // about 0.26 and fail here.
        EXPECT_GT(p.r, 0.4f);
        EXPECT_GT(p.b, 0.15f);  // the far pane shows through the near one
        EXPECT_GT(p.r, p.b + 0.15f);
        for (auto* o : panes) engine::GameObject::Destroy(o);
        Frame();
    }
}

TEST_F(RenderFixture, OnlyMeshesWhollyOutOfViewAreLeftOut) {
    BuildSmallTable();
    MeshObject("Behind", engine::Mesh::Box({0.2f, 0.2f, 0.2f}), {1, 1, 1}, {0, 0.9f, 2.0f});
    MeshObject("FarLeft", engine::Mesh::Box({0.2f, 0.2f, 0.2f}), {1, 1, 1}, {6, 0, -1.5f});
    // Every corner of this long strip lies outside the view, but not beyond the same side: it crosses it.
    MeshObject("Crossing", engine::Mesh::Box({40, 0.02f, 0.1f}), {1, 0, 1}, {0, 0.02f, -1.6f});
    Frame();
    // The two left out are the box behind the camera, which stands at z = 0.6 facing -z, and the
    // one far to the side. The four drawn are lane, ring, ball and the crossing strip.
    EXPECT_EQ(renderer().stats().culled, 2);
    EXPECT_EQ(renderer().stats().meshes, 4);
    Pixel crossing = AtWorld({0, 0.031f, -1.6f});
    // The lane's own colour has only 0.15 red and 0.25 blue, so both above 0.4 shows the strip
    // lying over it.
    EXPECT_GT(crossing.r, 0.4f);
    EXPECT_GT(crossing.b, 0.4f);
}

}  // namespace
}  // namespace pellark::test
