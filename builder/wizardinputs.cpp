#include "builder/wizardinputs.h"

const QList<WizardInput> &wizardInputs()
{
    using K = WizardInput::Kind;
    using R = SbRequirements;
    using F = WizardInput::FlagText;
    static const QList<WizardInput> inputs {
        { "checkBox_wizard_tOrvex", K::Check, "torvex", &R::torvex },
        { "checkBox_wizard_kestrane485", K::Check, "kestrane_485", &R::kestrane485 },
        { "spinBox_wizard_kestrane_contacts", K::Spin, "kestrane_cc", nullptr, &R::kestraneCC },
        { "checkBox_wizard_kestrane_clock", K::Check, "kestrane_clock", &R::kestraneClock },
        { "comboBox_wizard_marquel_channels", K::Channels, "marquel_channels", nullptr,
            &R::marquelChannels },
        { "checkBox_wizard_hxb485", K::Check, "hxb_485", &R::hxb485 },
        { "spinBox_wizard_hxb_contacts", K::Spin, "hxb_cc", nullptr, &R::hxbCC },
        { "spinBox_wizard_poeports", K::Spin, "poe_ports", nullptr, &R::poePorts },
        { "checkBox_wizard_copper_1gb", K::Check, "copper_1gb", &R::copper1Gb },
        { "radioButton_wizard_fiber_none", K::Fiber, nullptr },
        { "radioButton_wizard_fiber_1gb", K::Fiber, "fiber_1gb", &R::fiber1Gb },
        { "radioButton_wizard_fiber_10gb", K::Fiber, "fiber_10gb", &R::fiber10Gb },
        { "checkBox_wizard_rj45patch", K::Check, "rj45patch_ports", &R::rj45PatchPorts, nullptr,
            F::OneZero },
        { "spinBox_wizard_xdmx_inputs", K::Spin, "xdmx_inputs", nullptr, &R::xdmxInputs },
        { "spinBox_wizard_xdmx_outputs", K::Spin, "xdmx_outputs", nullptr, &R::xdmxOutputs },
        { "spinBox_wizard_interface_udp_dmx_ports", K::Spin, "udp_dmx_ports", nullptr,
            &R::udpDmxPorts },
        { "checkBox_wizard_dmx_rdm", K::Check, "rdm", &R::rdm },
        { "checkBox_wizard_dmx_merge", K::Check, "merge_dmx", &R::mergeDmx },
        { "spinBox_wizard_dmx_universes", K::Spin, "dmx_universes", nullptr, &R::dmxUniverses },
        { "spinBox_wizard_dmx_ports", K::Spin, "dmx_ports_per_universe", nullptr,
            &R::dmxPortsPerUniverse },
        { "spinBox_wizard_interface_analog_inputs", K::Spin, "analog_inputs", nullptr,
            &R::analogInputs },
        { "spinBox_wizard_interface_analog_outputs", K::Spin, "analog_outputs", nullptr,
            &R::analogOutputs },
        { "spinBox_wizard_interface_contacts", K::Spin, "cc_outputs", nullptr, &R::ccOutputs },
        { "comboBox_wizard_interface_pwm_capacity", K::Capacity, "pwm_capacity", nullptr,
            &R::pwmCapacity },
        { "spinBox_wizard_interface_pwm_outputs", K::Spin, "pwm_outputs", nullptr, &R::pwmOutputs },
    };
    return inputs;
}

SbRequirements startRequirements()
{
    SbRequirements r;
    r.rdm = true;
    return r;
}
