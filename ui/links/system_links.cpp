/*
 * Forwards each link unchanged to the engine's own link opener.
 */
#include "ui/links/system_links.h"

#include "engine/core/web_link.h"

void SystemLinks::OpenUrl(const std::string& url) { eng::OpenLink(url); }
