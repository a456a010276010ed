/*
 * Builds one screen page from a "Layer" element, owns its widgets in a name-keyed map of raw
 * pointers, draws them and hands them to the input map. Load reads the element's children in
 * document order and links parents only after every control exists, because a child may name a
 * parent declared later. Widgets are deleted only by the destructor or by RemoveWidget.
 * RemoveWidget takes widgets out of the input map and stops their controllers before deleting
 * them.
 */
#include "gui/Layer.h"

#include "gui/InputMap.h"
#include "engine/render/LogicalScreen.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "gui/LayerHandler.h"
#include "gui/ResourceAccess.h"
#include "gui/Widget.h"
#include "gui/WidgetFactory.h"
#include "gui/controllers/ControllerManager.h"

#include <tinyxml.h>

#include <algorithm>
#include <vector>

namespace {

// Text of an element, or empty.
std::string ElementText(const TiXmlElement* element)
{
    const char* text = element->GetText();
    return text ? std::string(text) : std::string();
}

} // namespace

Layer::Layer(const TiXmlElement* element)
{
    Load(element);
}

Layer::~Layer()
{
    for (auto& entry : widgets)
        delete entry.second;
    widgets.clear();
}

void Layer::Load(const TiXmlElement* element)
{
    if (!element)
        return;
    if (const char* layerName = element->Attribute("name"))
        name = layerName;
    for (const TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const std::string& kind = child->ValueStr();
        if (kind == "Background") {
            LoadBackground(child);
        } else if (kind == "Controls") {
            CreateWidgets(child, std::string());
        } else if (kind == "Handler") {
            // A later Handler or Script element replaces any handler made by an earlier one.
            if (!ElementText(child).empty())
                handler = std::make_unique<LayerHandler>(this);
        } else if (kind == "Script") {
            const std::string function = ElementText(child);
            if (!function.empty())
                handler = std::make_unique<ScriptHandler>(this, function);
        }
    }
    // Parent names can only be resolved once every control of the layer has been created.
    LinkWidgets();
}

void Layer::LoadBackground(const TiXmlElement* element)
{
    const TiXmlElement* texture = element->FirstChildElement("texture");
    const char* textureName = texture ? texture->Attribute("name") : nullptr;
    OwnedSprite owned;
    background = textureName ? GuiResources::GetTexture(textureName, owned) : nullptr;
    // Whatever GetTexture put into owned is kept for the layer's lifetime.
    ownedBackground = std::move(owned);
}

void Layer::CreateWidgets(const TiXmlElement* controls, const std::string& parentName)
{
    for (const TiXmlElement* child = controls->FirstChildElement(); child; child = child->NextSiblingElement()) {
        Widget* widget = g_widgetFactory.CreateWidget(child);
        // An element of an unknown kind is left out with what is nested in
        // it, without a word.
        if (!widget)
            continue;
        widget->parentName = parentName;
        // Copied before AddWidget, which may lead to the widget being deleted; nested controls of
        // a discarded widget still use this name, so they attach to the widget that kept it.
        const std::string widgetName = widget->name;
        if (!AddWidget(widget)) {
            // The first widget of a name stays; this one is never shown.
            kernel.StopControllersOf(widget);
            delete widget;
        }
        if (const TiXmlElement* nested = child->FirstChildElement("Controls"))
            CreateWidgets(nested, widgetName);
    }
}

void Layer::LinkWidgets()
{
    for (auto& entry : widgets) {
        Widget* child = entry.second;
        if (child->parentName.empty())
            continue;
        const auto found = widgets.find(child->parentName);
        // A widget that names itself as its parent stays a root rather than becoming its own
        // child.
        if (found == widgets.end() || found->second == child)
            continue;
        Widget* parent = found->second;
        child->parent = parent;
        // From screen-based to parent-based.
        child->offset.y += parent->rect.h - kScreenHeight;
        child->rect = Rect(child->offset, child->size);
        child->position = child->offset;
        parent->children.push_back(child);
    }
    // This is a separate pass, so every parent link is set before positions are added up.
    for (auto& entry : widgets) {
        Widget* child = entry.second;
        if (!child->parent)
            continue;
        // The child's absolute position is its offset plus where its parent lies.
        child->position = child->offset + child->parent->position;
        child->rect = Rect(child->position, child->size);
    }
}

void Layer::Draw()
{
    if (background) {
        // The picture sits at the bottom-left of its power-of-two texture:
        // it is drawn at its own size with just its part of the texture.
        const Sprite& picture = *background;
        picture.Bind();
        g_renderDevice.DrawRectUV(Rect(0, 0, picture.imageWidth, picture.imageHeight), picture.Whole());
    }
    // Only roots are drawn here, because each root draws its own children.
    for (auto& entry : widgets)
        if (!entry.second->parent)
            entry.second->DrawAll();
    // Then what lies over them all: a widget's tip is never hidden by a
    // widget drawn after it.
    for (auto& entry : widgets)
        entry.second->DrawOverLayer();
}

Widget* Layer::getWidget(const std::string& widgetName) const
{
    const auto found = widgets.find(widgetName);
    return found == widgets.end() ? nullptr : found->second;
}

void Layer::RegisterInput()
{
    for (auto& entry : widgets)
        g_inputWidgets.Add(entry.second);
}

bool Layer::AddWidget(Widget* widget)
{
    // A null widget or a taken name is refused, and the caller keeps ownership.
    if (!widget || widgets.count(widget->name))
        return false;
    widgets.emplace(widget->name, widget);
    widget->layerName = name;
    return true;
}

void Layer::RemoveWidget(const std::string& widgetName)
{
    const auto found = widgets.find(widgetName);
    if (found == widgets.end())
        return;
    Widget* removed = found->second;
    g_inputWidgets.RemoveWidget(removed);

    // The widget and every widget of the layer under it, parents first.
    std::vector<Widget*> doomed{removed};
    // Breadth-first over the children lists; a child is taken only if it is still the layer's
    // widget of that name, so nothing the layer does not own is deleted.
    for (std::size_t i = 0; i < doomed.size(); ++i)
        for (Widget* child : doomed[i]->children)
            if (getWidget(child->name) == child)
                doomed.push_back(child);

    // Every children list drops the removed widget, so no parent keeps a pointer that is about to
    // dangle.
    for (auto& entry : widgets) {
        auto& list = entry.second->children;
        list.erase(std::remove(list.begin(), list.end(), removed), list.end());
    }
    for (Widget* widget : doomed)
        kernel.StopControllersOf(widget);
    // Reverse order deletes children before their parents.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        widgets.erase((*it)->name);
        delete *it;
    }
}
