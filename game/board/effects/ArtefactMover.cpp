/*
 * Flies one collected artefact piece from its square to its place, then plays an arrival glow. The
 * constructor records the pickup on the board and player and builds random path curves. Update
 * advances time and drags the flame. IsFinished turns the flight into the arrival phase and queues
 * the piece. Draw renders shadow, glow and piece. The destructor lets the board flash, check
 * completion and recheck moves.
 */
#include "game/board/effects/ArtefactMover.h"

#include "engine/render/RenderDevice.h"
#include "engine/sound/SoundSystemImpl.h"
#include "engine/util/MathFunctions.h"
#include "engine/util/Random.h"
#include "engine/util/StringUtils.h"
#include "game/board/GameField.h"
#include "game/board/SquareKinds.h"
#include "game/board/effects/ChipPicture.h"
#include "game/state/ArtefactCatalogue.h"
#include "game/state/GameInfo.h"

#include <algorithm>
#include <cmath>

namespace {


Artefact* StageArtefact(const GameField& field)
{
    return g_artefacts.Find(field._stageIndex);
}

} // namespace

const ArtefactElement* ArtefactMover::StagePiece(const GameField& field, int piece)
{
    const Artefact* artefact = StageArtefact(field);
    // Null for a missing stage artefact or for a piece outside its element list.
    if (!artefact || piece < 0 || static_cast<std::size_t>(piece) >= artefact->elements.size())
        return nullptr;
    return &artefact->elements[static_cast<std::size_t>(piece)];
}

ArtefactMover::ArtefactMover(const Vector3& start, const Vector3& end, int kind, GameField* field, float flashPhase,
                             float flashRate)
    : FlyingMover("ArtefactMover", 0.66f, field, start, end)
    , _kind(kind)
    , _flashPhase(flashPhase)
    , _flashRate(flashRate)
{
    // Without a board nothing is recorded and the curves stay unset.
    if (!_field)
        return;
    gameInfo.ShowExitConfirmation();
    _field->_artefactTextPoint = Point(static_cast<int>(start.x), static_cast<int>(start.y));
    _field->_piecesThisMove += 1;
    g_sound.PlaySample("FallenArtefact");
    ActivePlayer().pieces += 1;

    // Five keys: the start held, a random swing point (r 200 gives x 450, y 250), a point just off
    // the end, then the end.
    const float r = static_cast<float>(RandomInt() % 500);
    const float nearX = end.x - 5.0f + 4.999f * static_cast<float>(RandomInt()) / 32767.0f;
    const float nearY = end.y + 4.999f * static_cast<float>(RandomInt()) / 32767.0f;
    SetCurveKeys(_pathX, {start.x, start.x, 250.0f + r, nearX, end.x});
    SetCurveKeys(_pathY, {start.y, start.y - 60.0f, 100.0f + std::trunc(3.0f * r / 4.0f), nearY, end.y});
    StartFlame(_field->_isHelpMode ? "ArtefactFlame3" : "ArtefactFlame" + IntToString(_field->PlayedStage()), start.x,
               start.y);
    SetCurveKeys(_pathScale, {1.0f, 1.3f, 1.3f, 1.3f, 1.0f});
}

ArtefactMover::~ArtefactMover()
{
    if (!_field)
        return;
    GameField* field = _field;
    LeaveFlight();
    // The flash starts only when _artInFly reads zero after LeaveFlight.
    if (field->_artInFly == 0)
        field->StartArtefactFlash();
    field->CheckCompleteLevel();
    if (!field->_isBlocked)
        field->ShowTip(2, 0);
    StopFlame();
    field->_checkMovesPending = true;
}

int ArtefactMover::Piece() const
{
    // Piece index within the stage artefact, e.g. kind 0x53 gives 3.
    return _kind - kKindArtefact;
}

void ArtefactMover::Update(float dt)
{
    _time += 0.5f * _speed * dt;
    _flashPhase += _flashRate * dt;
    // Keeps the phase in [0, 1): 1.3 becomes 0.3.
    _flashPhase -= std::floor(_flashPhase);
    if (_phase != kFlying || !_field)
        return;
    const ArtefactElement* piece = StagePiece(*_field, Piece());
    // Half the piece size puts the flame on its centre; it is zero when the piece is missing.
    const float halfW = piece ? static_cast<float>(piece->width) / 2.0f : 0.0f;
    const float halfH = piece ? static_cast<float>(piece->height) / 2.0f : 0.0f;
    const float t = std::min(_time, 1.0f);
    MoveFlame(PathX(t) + halfW, PathY(t) + halfH);
}

bool ArtefactMover::IsFinished()
{
    if (_finished)
        return true;
    // Two passes: the first time reaching 1 while flying restarts time at speed 2.55 in the
    // arrived phase and returns false; the next time reaching 1 ends the effect.
    if (_time < 1.0f)
        return false;
    if (_phase == kArrived)
        return true;
    _time = 0.0f;
    _speed = 2.55f;
    _flashPhase = 0.0f;
    _flashRate = 1.0f;
    _phase = kArrived;
    if (_field) {
        std::vector<int>& inPlace = _field->_artefactQueue;
        const int piece = Piece();
        // Inserted before the first larger index, keeping the queue ascending: {1, 4, 7} with 5
        // becomes {1, 4, 5, 7}.
        inPlace.insert(std::find_if(inPlace.begin(), inPlace.end(), [piece](int n) { return n > piece; }), piece);
    }
    StopFlame();
    return false;
}

void ArtefactMover::Draw()
{
    if (!_field)
        return;
    Artefact* artefact = StageArtefact(*_field);
    if (!artefact)
        return;
    const int piece = Piece();
    const float t = _phase == kArrived ? 1.0f : std::min(_time, 1.0f);
    const float px = PathX(t);
    const float py = PathY(t);

    int strength = 80;
    float spread = t < 0.5f ? 2.0f - 2.4f * t : 0.8f;
    float dx = 0.0f;
    float dy = 0.0f;
    if (_phase == kArrived) {
        const float T = std::min(_time, 1.0f);
        const float w = std::sin(kPi * T);
        // Rises and then dies out over the arrival: 80 at T 0, about 124 at T 0.5, near 0 at T 1.
        strength = static_cast<int>((96.0f * w + 80.0f) * std::cos(1.570795f * T));
        spread = 1.5f * w;
        const float along = 0.93f + 0.05f * T;
        // The glow leans along the path's last stretch, scaled by w so it is zero at both ends of
        // the arrival.
        dx = (PathX(along) - _end.x) * 0.75f * w;
        dy = (PathY(along) - _end.y) * 0.75f * w;
    }

    const float s = PathScale(_time);
    g_renderDevice.PushMatrix();
    g_renderDevice.Translate(Vector3(px, py, 0.0f));
    if (_phase == kFlying) {
        g_renderDevice.PushMatrix();
        // The flight shadow is moved by 50(s-1) and faded: at s 1.3 it moves 15 and has alpha 125.
        g_renderDevice.Translate(Vector3(0.0f, -50.0f * (s - 1.0f), 0.0f));
        g_renderDevice.Scale(s, s, 1.0f);
        g_renderDevice.SetColor(Color(0, 0, 0, static_cast<std::uint8_t>(128 - static_cast<int>(10.0f * (s - 1.0f)))));
        artefact->DrawElementHighlighted(piece, 0, 0);
        g_renderDevice.ResetColor();
        g_renderDevice.PopMatrix();
        // The piece grows by 30% of the shadow's growth: s 1.3 gives 1.09.
        const float grow = 1.0f + 0.3f * (s - 1.0f);
        g_renderDevice.Scale(grow, grow, 1.0f);
    }
    artefact->DrawElementGlowing(piece, 0.0f, 0.0f, _flashPhase, strength, spread, dx, dy);
    RestoreDrawState();
    // Fades from 255 to 85 over the arrival; the clamp keeps it within 0 to 255.
    const int alpha = _phase == kArrived ? 255 - static_cast<int>(170.0f * _time) : 255;
    g_renderDevice.SetColor(Color(static_cast<std::uint8_t>(std::clamp(alpha, 0, 255))));
    artefact->DrawElement(piece, 0, 0);
    g_renderDevice.PopMatrix();
    RestoreDrawState();
}
