#include "builder/wizardinputs.h"

const QList<WizardInput> &wizardInputs()
{
    using K = WizardInput::Kind;
    using R = SbRequirements;
    static const QList<WizardInput> inputs {
        { "checkBox_wizard_tOrvex", K::Check, &R::torvex },
        { "checkBox_wizard_kestrane485", K::Check, &R::kestrane485 },
        { "spinBox_wizard_kestrane_contacts", K::Spin, nullptr, &R::kestraneCC },
        { "checkBox_wizard_kestrane_clock", K::Check, &R::kestraneClock },
        { "comboBox_wizard_marquel_channels", K::Channels, nullptr, &R::marquelChannels },
        { "checkBox_wizard_hxb485", K::Check, &R::hxb485 },
        { "spinBox_wizard_hxb_contacts", K::Spin, nullptr, &R::hxbCC },
        { "spinBox_wizard_poeports", K::Spin, nullptr, &R::poePorts },
        { "checkBox_wizard_copper_1gb", K::Check, &R::copper1Gb },
        { "radioButton_wizard_fiber_none", K::Fiber },
        { "radioButton_wizard_fiber_1gb", K::Fiber, &R::fiber1Gb },
        { "radioButton_wizard_fiber_10gb", K::Fiber, &R::fiber10Gb },
        { "checkBox_wizard_rj45patch", K::Check, &R::rj45PatchPorts },
        { "spinBox_wizard_xdmx_inputs", K::Spin, nullptr, &R::xdmxInputs },
        { "spinBox_wizard_xdmx_outputs", K::Spin, nullptr, &R::xdmxOutputs },
        { "spinBox_wizard_interface_udp_dmx_ports", K::Spin, nullptr, &R::udpDmxPorts },
        { "checkBox_wizard_dmx_rdm", K::Check, &R::rdm },
        { "checkBox_wizard_dmx_merge", K::Check, &R::mergeDmx },
        { "spinBox_wizard_dmx_universes", K::Spin, nullptr, &R::dmxUniverses },
        { "spinBox_wizard_dmx_ports", K::Spin, nullptr, &R::dmxPortsPerUniverse },
        { "spinBox_wizard_interface_analog_inputs", K::Spin, nullptr, &R::analogInputs },
        { "spinBox_wizard_interface_analog_outputs", K::Spin, nullptr, &R::analogOutputs },
        { "spinBox_wizard_interface_contacts", K::Spin, nullptr, &R::ccOutputs },
        { "comboBox_wizard_interface_pwm_capacity", K::Capacity, nullptr, &R::pwmCapacity },
        { "spinBox_wizard_interface_pwm_outputs", K::Spin, nullptr, &R::pwmOutputs },
    };
    return inputs;
}

SbRequirements startRequirements()
{
    SbRequirements r;
    r.rdm = true;
    return r;
}
