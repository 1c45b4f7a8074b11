#pragma once
// The fields of an IP location answer; nothing fills or reads it yet.
#include <string>

struct Country {
    std::string businessName;
    std::string businessWebsite;
    std::string city;
    std::string continent;
    std::string country;
    std::string countryCode;
    std::string ipName;
    std::string ipType;
    std::string isp;
    std::string lat;
    std::string lon;
    std::string org;
    std::string query;
    std::string region;
    std::string status;
};
