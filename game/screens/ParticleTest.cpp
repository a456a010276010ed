/*
 * A test widget that adds a "MouseDown" particle effect wherever it is clicked, run by a particle
 * test controller.
 */
#include "game/screens/ParticleTest.h"

#include "game/screens/ParticleTestController.h"
#include "gui/WidgetFactory.h"
#include "gui/controllers/ControllerManager.h"
#include "gui/effects/ParticleEffect.h"

ParticleTest::ParticleTest(const std::string& widgetName, const TiXmlElement*)
    : ParticleTest(widgetName, g_particleTestController)
{
}

ParticleTest::ParticleTest(const std::string& widgetName, ParticleTestController& controller)
    : Widget(widgetName)
{
    // The controller is given this widget before it is added.
    controller.widget = this;
    kernel.AddHeldController(&controller);
}

bool ParticleTest::MouseDown(const Point& p)
{
    // Effects are drawn at the widget's position.
    AddEffect("MouseDown", static_cast<float>(p.x - position.x), static_cast<float>(p.y - position.y));
    // Returning false leaves the press untaken.
    return false;
}

Widget* CreateParticleTest(const TiXmlElement* element)
{
    return CreateWidgetOfKind<ParticleTest>(element);
}
