#include "engine/resources/ResourceManager.h"

#include "engine/backend/ProcessMemory.h"
#include "engine/platform/Application.h"
#include "engine/platform/HtmlLog.h"
#include "engine/platform/StrictLookups.h"
#include "engine/render/BigTexture.h"
#include "engine/render/Font.h"
#include "engine/render/FrameSequence.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/ImagePrefetch.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimation.h"
#include "engine/resources/ResourceFile.h"
#include "engine/sound/SoundSystemImpl.h"

#include <chrono>

namespace {

// Loading and releasing one object by kind.
// A registered picture that gives none is a damaged game file the player
// hears of, whether it loads at the start, later, or after its upload was put
// off (Texture::FinishDeferredUpload).
void UploadObject(Texture& texture, const std::string& path)
{
    texture.image.Load(path);
    if (texture.image.IsEmpty())
        ReportUnloadedPicture(path);
    texture.Upload(true);
}

void UploadObject(Sprite& sprite, const std::string& path)
{
    sprite.Load(path);
    if (sprite.image.IsEmpty())
        ReportUnloadedPicture(path);
    sprite.Upload(true);
}

void UploadObject(FrameSequence& sequence, const std::string&)
{
    sequence.LoadFrames();
}

void UploadObject(BigTexture& big, const std::string& path)
{
    big.Split(path);
    big.Upload();
}

// A sprite animation's sheet is uploaded by its reader and never by the
// group and id operations.
void UploadObject(SpriteAnimation&, const std::string&) {}

void ReleaseObject(Texture& texture)
{
    texture.Release();
}

void ReleaseObject(FrameSequence& sequence)
{
    sequence.Release();
}

void ReleaseObject(BigTexture& big)
{
    big.Release();
}

// Whether a group or id release passes the entry by: a picture that its
// holder flagged to stay loaded.
bool KeptLoaded(const Texture& texture)
{
    return texture.keepLoaded;
}

bool KeptLoaded(const FrameSequence&)
{
    return false;
}

bool KeptLoaded(const BigTexture&)
{
    return false;
}

template <typename T>
void Upload(ResourceEntry<T>& entry)
{
    if (entry.uploaded || !entry.object)
        return;
    entry.uploaded = true;
    UploadObject(*entry.object, entry.path);
}

template <typename T>
bool Release(ResourceEntry<T>& entry)
{
    if (!entry.uploaded || !entry.object)
        return false;
    entry.uploaded = false;
    ReleaseObject(*entry.object);
    return true;
}

template <typename T>
ResourceEntry<T>* Find(std::map<std::string, ResourceEntry<T>>& map, const std::string& id)
{
    const auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}

// The lookup a caller depends on: a miss is reported in the strict mode.
template <typename T>
ResourceEntry<T>* FindNamed(std::map<std::string, ResourceEntry<T>>& map, const std::string& id)
{
    ResourceEntry<T>* entry = Find(map, id);
    if (!entry)
        ReportMissingName("picture", id);
    return entry;
}

// Puts the entry's upload off to its first use: it counts as uploaded, its
// image record holds the file's header. False for a kind whose upload is not
// put off, and for a picture whose header does not read (a load at once then
// tells of it, as any load does).
bool DeferUpload(ResourceEntry<Texture>& entry)
{
    Texture& texture = *entry.object;
    ImageLoadRequest request{&texture.image, entry.path};
    ReadImageInfo(request);
    if (texture.image.IsEmpty())
        return false;
    entry.uploaded = true;
    texture.DeferUpload(entry.path);
    return true;
}

// A 2D texture's header is read as it is registered.
bool DeferUpload(ResourceEntry<Sprite>& entry)
{
    if (entry.object->image.IsEmpty())
        return false;
    entry.uploaded = true;
    entry.object->DeferUpload(entry.path);
    return true;
}

template <typename T>
bool DeferUpload(ResourceEntry<T>&)
{
    return false;
}

// Registers the object under the declared id (a repeated id keeps the
// first entry and frees the new object), then uploads when asked (or, with
// defer, puts the upload off where the kind allows).
template <typename T>
void RegisterEntry(std::map<std::string, ResourceEntry<T>>& map, const PictureDeclaration& declaration,
                   std::unique_ptr<T> object, const char* kind, bool defer)
{
    auto it = map.find(declaration.id);
    if (it == map.end()) {
        ResourceEntry<T> entry;
        entry.object = std::move(object);
        entry.path = declaration.path;
        entry.group = declaration.group;
        it = map.emplace(declaration.id, std::move(entry)).first;
    } else {
        // The first entry stays; the repeat gets a log line, as bad input does.
        LogError(kResourceFileError,
                 std::string("The ") + kind + " \"" + declaration.id + "\" is declared twice; the first one stays.");
    }
    if (!declaration.upload || it->second.uploaded)
        return;
    if (!defer || !DeferUpload(it->second))
        Upload(it->second);
}

// A release asked for by group or id (shut-down releases everything); true
// when it released the entry.
template <typename T>
bool ReleaseUnlessKept(ResourceEntry<T>& entry, const std::string& keptGroup)
{
    if (entry.object && KeptLoaded(*entry.object))
        return false;
    if (!keptGroup.empty() && entry.group == keptGroup)
        return false;
    return Release(entry);
}

// True when a release let go of at least one entry.
template <typename T>
bool ForGroup(std::map<std::string, ResourceEntry<T>>& map, const std::string& group, bool upload,
              const std::string& keptGroup)
{
    bool released = false;
    for (auto& item : map) {
        if (item.second.group != group)
            continue;
        if (upload)
            Upload(item.second);
        else if (ReleaseUnlessKept(item.second, keptGroup))
            released = true;
    }
    return released;
}

template <typename T>
void ForId(std::map<std::string, ResourceEntry<T>>& map, const std::string& id, bool upload,
           const std::string& keptGroup)
{
    if (ResourceEntry<T>* entry = Find(map, id)) {
        if (upload)
            Upload(*entry);
        else
            ReleaseUnlessKept(*entry, keptGroup);
    }
}

// The pictures Register decodes as it walks the file, in the order it does
// (those whose upload it puts off are left to PrefetchDeferred).
std::vector<std::string> PicturesLoadedAtOnce(const ResourceFile& file, bool deferred)
{
    std::vector<std::string> names;
    if (!deferred) {
        for (const FontDeclaration& declaration : file.fonts)
            names.push_back(Font::PngPictureName(declaration.name));
        for (const auto* list : {&file.textures, &file.textures2D})
            for (const PictureDeclaration& declaration : *list)
                if (declaration.upload)
                    names.push_back(declaration.path);
    }
    for (const PictureDeclaration& declaration : file.bigTextures)
        if (declaration.upload)
            names.push_back(declaration.path);
    if (!deferred)
        for (const SpriteAnimationDeclaration& declaration : file.animations)
            if (declaration.texture.empty() || declaration.texture[0] != '#')
                names.push_back(declaration.texture);
    for (const FrameSequenceDeclaration& declaration : file.frameAnimations) {
        if (!declaration.entry.upload)
            continue;
        for (int i = 0; i < declaration.keys; ++i)
            names.push_back(FrameSequence::FrameFileName(declaration.entry.path, declaration.prefix,
                                                         declaration.format, declaration.start, declaration.step, i));
    }
    return names;
}

} // namespace

ResourceManager::ResourceManager() = default;
ResourceManager::~ResourceManager() = default;

void ResourceManager::LoadResources(const std::string& fileName)
{
    ResourceFile file;
    if (file.Load(fileName))
        Register(file);
}

void ResourceManager::Register(const ResourceFile& file)
{
    {
        // Decodes ahead what the walk loads; what it holds at the end is
        // freed.
        ImagePrefetch prefetch(PicturesLoadedAtOnce(file, deferUploads));
        RegisterDeclarations(file);
    }
    if (deferUploads)
        PrefetchDeferred();
}

void ResourceManager::RegisterDeclarations(const ResourceFile& file)
{
    for (const FontDeclaration& declaration : file.fonts) {
        auto font = std::make_unique<Font>(declaration.name, declaration.scale, deferUploads);
        if (!font->IsLoaded())
            continue;
        font->track = declaration.track;
        if (declaration.spaceSize > -100)
            font->spaceSize = declaration.spaceSize;
        g_renderDevice.AddFont(std::move(font));
    }
    for (const PictureDeclaration& declaration : file.textures) {
        auto texture = std::make_unique<Texture>();
        texture->linearFilter = declaration.linearFilter;
        RegisterEntry(textures, declaration, std::move(texture), "texture", deferUploads);
    }
    for (const PictureDeclaration& declaration : file.textures2D) {
        auto sprite = std::make_unique<Sprite>();
        sprite->LoadInfo(declaration.path);
        sprite->linearFilter = false;
        RegisterEntry(textures2D, declaration, std::move(sprite), "2D texture", deferUploads);
    }
    for (const PictureDeclaration& declaration : file.bigTextures) {
        auto big = std::make_unique<BigTexture>();
        big->chunkWidth = declaration.chunkWidth;
        big->chunkHeight = declaration.chunkHeight;
        RegisterEntry(bigTextures, declaration, std::move(big), "big texture", deferUploads);
    }
    for (const SampleDeclaration& sample : file.samples)
        g_sound.LoadSample(sample.id, sample.path, sample.mix);
    for (const TrackDeclaration& track : file.tracks)
        g_sound.LoadTrack(track.id, track.tag, track.path, track.useSoundVolume);
    for (const SpriteAnimationDeclaration& declaration : file.animations) {
        auto animation = std::make_unique<SpriteAnimation>();
        if (!declaration.texture.empty() && declaration.texture[0] == '#') {
            Sprite* sheet = GetTexture(declaration.texture);
            if (!sheet) {
                LogError(kResourceFileError, "The animation \"" + declaration.id + "\" names the sheet " +
                                                 declaration.texture + ", which is not registered; skipped.");
                continue;
            }
            animation->SetSheet(sheet);
        } else {
            auto sheet = std::make_unique<Sprite>();
            if (deferUploads)
                sheet->LoadInfo(declaration.texture);
            if (deferUploads && !sheet->image.IsEmpty()) {
                sheet->DeferUpload(declaration.texture);
            } else {
                sheet->Load(declaration.texture);
                if (sheet->image.IsEmpty())
                    ReportUnloadedPicture(declaration.texture);
                sheet->Upload(true);
            }
            animation->SetOwnSheet(std::move(sheet));
        }
        animation->frameWidth = declaration.frameWidth;
        animation->frameHeight = declaration.frameHeight;
        animation->frameCount = declaration.frameCount;
        animation->first = declaration.first;
        animation->last = declaration.last;
        animation->playing = declaration.playing;
        animation->mode = declaration.mode;
        animation->frameTime = declaration.frameTime;
        animation->ComputeFrameSize();
        const bool backwards = (declaration.mode & SpriteAnimation::kBackwards) != 0;
        animation->step = backwards ? -1 : 1;
        animation->SetFrame(backwards ? animation->last : animation->first);
        PictureDeclaration entry;
        entry.id = declaration.id;
        entry.upload = false;
        RegisterEntry(animations, entry, std::move(animation), "animation", deferUploads);
    }
    for (const FrameSequenceDeclaration& declaration : file.frameAnimations) {
        auto sequence =
            std::make_unique<FrameSequence>(declaration.entry.path, declaration.prefix, declaration.format,
                                            declaration.keys, declaration.start, declaration.step);
        RegisterEntry(frameAnimations, declaration.entry, std::move(sequence), "frame animation", deferUploads);
    }
}

Sprite* ResourceManager::GetTexture(const std::string& name)
{
    if (!name.empty() && name[0] == '#') {
        ResourceEntry<Sprite>* entry = FindTexture2D(name.substr(1));
        return entry ? entry->object.get() : nullptr;
    }
    // A file name always gives a new uploaded sprite; one whose picture does
    // not load is empty (the image loader has said why) and draws nothing.
    auto sprite = std::make_unique<Sprite>(name);
    sprite->Upload(true);
    return sprite.release();
}

ResourceEntry<Texture>* ResourceManager::FindTexture(const std::string& id)
{
    return FindNamed(textures, id);
}

ResourceEntry<Sprite>* ResourceManager::FindTexture2D(const std::string& id)
{
    return FindNamed(textures2D, id);
}

ResourceEntry<FrameSequence>* ResourceManager::FindFrameAnimation(const std::string& id)
{
    return FindNamed(frameAnimations, id);
}

ResourceEntry<SpriteAnimation>* ResourceManager::FindAnimation(const std::string& id)
{
    return FindNamed(animations, id);
}

ResourceEntry<BigTexture>* ResourceManager::FindBigTexture(const std::string& id)
{
    return FindNamed(bigTextures, id);
}

void ResourceManager::UploadGroup(const std::string& group)
{
    ScopedTimerPause pause;
    ForGroup(textures, group, true, _keptGroup);
    ForGroup(textures2D, group, true, _keptGroup);
    ForGroup(frameAnimations, group, true, _keptGroup);
    ForGroup(bigTextures, group, true, _keptGroup);
}

void ResourceManager::ReleaseGroup(const std::string& group)
{
    ScopedTimerPause pause;
    bool released = ForGroup(textures, group, false, _keptGroup);
    released |= ForGroup(textures2D, group, false, _keptGroup);
    released |= ForGroup(frameAnimations, group, false, _keptGroup);
    released |= ForGroup(bigTextures, group, false, _keptGroup);
    // The pictures' memory leaves holes in the heap between what stays;
    // their pages go back now rather than add up screen after screen.
    if (released)
        backend::ReturnFreeMemoryToTheSystem();
}

void ResourceManager::UploadResource(const std::string& id)
{
    ScopedTimerPause pause;
    ForId(textures, id, true, _keptGroup);
    ForId(textures2D, id, true, _keptGroup);
    ForId(frameAnimations, id, true, _keptGroup);
    ForId(bigTextures, id, true, _keptGroup);
}

void ResourceManager::ReleaseResource(const std::string& id)
{
    ScopedTimerPause pause;
    ForId(textures, id, false, _keptGroup);
    ForId(textures2D, id, false, _keptGroup);
    ForId(frameAnimations, id, false, _keptGroup);
    ForId(bigTextures, id, false, _keptGroup);
}

std::vector<const Texture*> ResourceManager::DeferredPictures() const
{
    std::vector<const Texture*> pictures;
    const auto add = [&pictures](const Texture* texture) {
        if (texture && texture->HasDeferredUpload())
            pictures.push_back(texture);
    };
    for (const auto& item : g_renderDevice.Fonts())
        add(item.second.texture);
    for (const auto& item : textures)
        add(item.second.object.get());
    for (const auto& item : textures2D)
        add(item.second.object.get());
    for (const auto& item : animations)
        if (item.second.object)
            add(item.second.object->sprite);
    return pictures;
}

void ResourceManager::PrefetchDeferred()
{
    _deferredPrefetch.reset();
    std::vector<std::string> files;
    for (const Texture* texture : DeferredPictures())
        files.push_back(texture->DeferredFile());
    _deferredLeft = !files.empty();
    if (_deferredLeft)
        _deferredPrefetch = std::make_unique<ImagePrefetch>(files);
}

bool ResourceManager::UploadSomeDeferred(double seconds)
{
    if (!_deferredLeft)
        return false;
    ScopedTimerPause pause;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    const std::vector<const Texture*> pictures = DeferredPictures();
    std::size_t done = 0;
    while (done < pictures.size() && (done == 0 || std::chrono::steady_clock::now() < end))
        pictures[done++]->FinishDeferredUpload();
    _deferredLeft = done < pictures.size();
    if (!_deferredLeft)
        _deferredPrefetch.reset();
    return _deferredLeft;
}

void ResourceManager::DestroyTextures()
{
    _deferredPrefetch.reset();
    _deferredLeft = false;
    // Animations may point at 2D textures: they go first.
    for (auto& item : animations)
        if (item.second.object) {
            item.second.object->ReleaseOwnSheet();
            item.second.object->SetSheet(nullptr);
        }
    animations.clear();
    for (auto& item : textures)
        Release(item.second);
    for (auto& item : textures2D)
        Release(item.second);
    for (auto& item : frameAnimations)
        Release(item.second);
    for (auto& item : bigTextures)
        Release(item.second);
    textures.clear();
    textures2D.clear();
    frameAnimations.clear();
    bigTextures.clear();
}

namespace {
bool g_deferAtNextStart = true;
} // namespace

void DeferUploadsAtNextStart(bool defer)
{
    g_deferAtNextStart = defer;
}

bool UploadsDeferredAtNextStart()
{
    return g_deferAtNextStart;
}

void LoadResource(const std::string& fileName)
{
    g_resourceManager.LoadResources(fileName);
}

void UploadResourceGroup(const std::string& group)
{
    g_resourceManager.UploadGroup(group);
}

void ReleaseResourceGroup(const std::string& group)
{
    g_resourceManager.ReleaseGroup(group);
}

void UploadResource(const std::string& id)
{
    g_resourceManager.UploadResource(id);
}

void ReleaseResource(const std::string& id)
{
    g_resourceManager.ReleaseResource(id);
}
