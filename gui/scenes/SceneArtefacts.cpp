/*
 * Forwards each artefact query to the one source installed through SetSource, which is held in a
 * file-local pointer. With no source installed, every call does nothing and returns an empty
 * vector, false or an empty string. Each call passes the country number on unchanged.
 */
#include "gui/scenes/SceneArtefacts.h"

namespace SceneArtefacts {

namespace {

SceneArtefactSource* g_source = nullptr;

} // namespace

void SetSource(SceneArtefactSource* source)
{
    g_source = source;
}

std::vector<SceneArtefactPiece> Pieces(int country)
{
    return g_source ? g_source->Pieces(country) : std::vector<SceneArtefactPiece>();
}

void DrawFull(int country, float x, float y)
{
    if (g_source)
        g_source->DrawFull(country, x, y);
}

bool BindPiece(int country, int piece)
{
    return g_source && g_source->BindPiece(country, piece);
}

void UploadPieces(int country)
{
    if (g_source)
        g_source->UploadPieces(country);
}

void ReleasePieces(int country)
{
    if (g_source)
        g_source->ReleasePieces(country);
}

std::string CountryName(int country)
{
    return g_source ? g_source->CountryName(country) : std::string();
}

} // namespace SceneArtefacts
