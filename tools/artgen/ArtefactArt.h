#pragma once

// The seven artefacts the player assembles, one per country: a bronze and
// gold medallion with the country's emblem on a 256 x 256 picture, and its
// sixteen pieces, each a 44 x 44 square of the medallion in the middle of a
// 64 x 64 picture, as Artefact.xml places them.
//
// The board draws a country's collected pieces with their pictures' lower
// left corners at the country's anchor plus each piece's place. The
// medallion lies in its picture so that, drawn at the anchor, it stands on
// the side panel's seat for the artefact: the middle of the panel's niche,
// the same point in every country whatever its anchor.

#include "tools/artgen/Canvas.h"

constexpr int kArtefactCount = 7;
constexpr int kArtefactPieces = 16;
constexpr int kArtefactSide = 256;
// A piece's picture, the square of the medallion it holds, and the clear
// rim around that square.
constexpr int kPieceSide = 64;
constexpr int kPieceCut = 44;
constexpr int kPieceRim = (kPieceSide - kPieceCut) / 2;

// The centre of the side panel's niche: screen pixels, y downward.
constexpr Vec2 kArtefactSeat{140.0f, 205.0f};
// Where the board puts each country's collected artefact: the lower-left
// corner of its 256 x 256 picture, counted up from the screen's bottom.
extern const Vec2 kArtefactAnchors[kArtefactCount];

// The medallion's centre in the artefact's picture (y downward): on the
// seat when the picture lies at its anchor.
Vec2 ArtefactCentre(int artefact);

// A piece's place in its artefact's picture, as Artefact.xml gives it: the
// lower-left corner of the piece's picture, y counted up from the bottom.
// Piece n holds the medallion's column n % 4 and its row n / 4 counted up.
struct PiecePlace {
    int x = 0;
    int y = 0;
};
PiecePlace ArtefactPiecePlace(int artefact, int piece);

// The medallion of artefact 0 to 6 filling a 256 x 256 canvas (a disc of
// radius 124 in its middle).
void DrawArtefactFilling(Canvas& canvas, int artefact);
// The outline of artefact 0 to 6's emblem in that 256 x 256 space (y
// downward): the object the artefact is named for.
ShapePtr ArtefactEmblem(int artefact);
// Artefact 0 to 6 on a 256 x 256 canvas, at its centre.
void DrawArtefact(Canvas& canvas, int artefact);
// The same medallion centred on the point of any canvas.
void DrawArtefactAt(Canvas& canvas, int artefact, Vec2 centre);
// Piece 0 to 15 of the artefact on a 64 x 64 canvas: its square of the
// artefact's picture in the middle, clear around it.
void DrawArtefactPiece(Canvas& canvas, int artefact, int piece);
