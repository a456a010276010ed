#pragma once

// What the artefact objects of a scene need of the game's artefacts and
// countries, by country number (the artefact's index). The game installs its
// source; without one, and for a country the source lacks, there are no
// pieces and nothing is drawn.

#include <string>
#include <vector>

struct SceneArtefactPiece {
    int x = 0; // place within the full picture
    int y = 0;
    int width = 0; // stored sizes (the file's + 4)
    int height = 0;
};

class SceneArtefactSource {
public:
    virtual ~SceneArtefactSource() = default;

    virtual std::vector<SceneArtefactPiece> Pieces(int country) = 0;
    // The full picture, 256 x 256 at (x, y), in the current colour.
    virtual void DrawFull(int country, float x, float y) = 0;
    // Binds piece i; false when there is no such piece.
    virtual bool BindPiece(int country, int piece) = 0;
    virtual void UploadPieces(int country) = 0;
    virtual void ReleasePieces(int country) = 0;
    // The country's name, which names its background picture.
    virtual std::string CountryName(int country) = 0;
};

namespace SceneArtefacts {

// Installs the source (null removes it); the caller keeps it alive while it
// is installed.
void SetSource(SceneArtefactSource* source);

std::vector<SceneArtefactPiece> Pieces(int country);
void DrawFull(int country, float x, float y);
bool BindPiece(int country, int piece);
void UploadPieces(int country);
void ReleasePieces(int country);
// Empty without a source.
std::string CountryName(int country);

} // namespace SceneArtefacts
