/*
 * Adapts the game's global artefact catalogue and its country-name table to the
 * SceneArtefactSource interface that the scenes use. Each artefact method looks the country up in
 * g_artefacts. When the country is absent, it does nothing, returns an empty list or returns
 * false. CountryName checks the index against the name table instead.
 */
#include "game/screens/SceneArtefactCatalogue.h"

#include "engine/util/Point.h"
#include "game/state/ArtefactCatalogue.h"
#include "game/state/CountryNames.h"

#include <iterator>

std::vector<SceneArtefactPiece> SceneArtefactCatalogue::Pieces(int country)
{
    std::vector<SceneArtefactPiece> pieces;
    const Artefact* artefact = g_artefacts.Find(country);
    if (!artefact)
        return pieces;
    for (const ArtefactElement& element : artefact->elements)
        pieces.push_back(SceneArtefactPiece{element.x, element.y, element.width, element.height});
    return pieces;
}

void SceneArtefactCatalogue::DrawFull(int country, float x, float y)
{
    // The coordinates are cut to integers toward zero, so 10.9 draws at 10.
    if (Artefact* artefact = g_artefacts.Find(country))
        artefact->DrawFull(Point(static_cast<int>(x), static_cast<int>(y)));
}

bool SceneArtefactCatalogue::BindPiece(int country, int piece)
{
    Artefact* artefact = g_artefacts.Find(country);
    // A negative or too-large piece index binds nothing and reports false.
    if (!artefact || piece < 0 || piece >= static_cast<int>(artefact->elements.size()))
        return false;
    artefact->elements[static_cast<std::size_t>(piece)].texture.Bind();
    return true;
}

void SceneArtefactCatalogue::UploadPieces(int country)
{
    if (Artefact* artefact = g_artefacts.Find(country))
        artefact->UploadElements();
}

void SceneArtefactCatalogue::ReleasePieces(int country)
{
    if (Artefact* artefact = g_artefacts.Find(country))
        artefact->ReleaseElements();
}

std::string SceneArtefactCatalogue::CountryName(int country)
{
    // std::size on the array keeps the bound in step with the table's length.
    if (country < 0 || country >= static_cast<int>(std::size(g_countryNames)))
        return std::string();
    return g_countryNames[country];
}

void InstallSceneArtefactCatalogue()
{
    // A function-local static keeps the source alive until the process exits, so the pointer given
    // to SetSource stays valid.
    static SceneArtefactCatalogue catalogue;
    SceneArtefacts::SetSource(&catalogue);
}
