#pragma once

// The scenes' artefacts and countries from the game: the artefact catalogue
// (g_artefacts) and the country names (g_countryNames). The composition root
// installs it at start.

#include "gui/scenes/SceneArtefacts.h"

class SceneArtefactCatalogue : public SceneArtefactSource {
public:
    std::vector<SceneArtefactPiece> Pieces(int country) override;
    void DrawFull(int country, float x, float y) override;
    bool BindPiece(int country, int piece) override;
    void UploadPieces(int country) override;
    void ReleasePieces(int country) override;
    // Empty outside the seven countries.
    std::string CountryName(int country) override;
};

// Installs one process-wide SceneArtefactCatalogue as the scenes' source.
void InstallSceneArtefactCatalogue();
