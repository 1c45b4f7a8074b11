#pragma once
// One paid impression, made by an adapter's revenue handler and passed to the
// mediator. The mediator uses Value (revenue in currency units),
// CurrencyCode, AdUnit and Mediation (the network that served it).
#include <string>

struct AdPaidData {
    double DefaultValue = 0;
    double Value = 0;
    double MicroValue = 0;
    std::string CurrencyCode;
    std::string Precision;
    std::string AdUnit;
    std::string Mediation;
};
