/*
 * Classifies a square's kind int by its group (upper four bits) and its colour (lower four bits).
 */
#include "game/board/SquareKinds.h"

bool IsSquareKind(int kind)
{
    // 0 to 47 covers plain, locked and double locked chips; 160 to 207 covers the ice and
    // not-falling groups; stone (48) is left out.
    return kind >= 0 && (kind < 48 || (kind >= 160 && kind < 208));
}

int KindColour(int kind)
{
    return kind & 0xF;
}

bool IsCoveredGroup(int kind)
{
    switch (kind & 0xF0) {
    case kKindLocked:
    case kKindDoubleLocked:
    case kKindStone:
    case kKindIce:
    case kKindFixedLocked:
    case kKindFixedDoubleLocked:
        return kind >= 0;
    default:
        return false;
    }
}

bool IsFixedKind(int kind)
{
    return IsCoveredGroup(kind) || kind == kKindMusor;
}

bool IsArtefactKind(int kind)
{
    return kind >= kKindArtefact && kind < kKindIce;
}

bool IsBonusKind(int kind)
{
    return kind >= kKindBonus && kind < kKindArtefact;
}

int BonusNumber(int kind)
{
    // The life bonus 0x4C has colour 12, so it gives -1.
    if (!IsBonusKind(kind) || (kind & 0xF) >= 8)
        return -1;
    return kind & 3;
}
