/*
 * Reads the "backend" section of a settings file into the struct, passing the struct's own flag
 * values as the fallbacks, so the defaults stay in the header.
 */
#include "core/BackendSettings.h"

#include "core/services/InstalledSettings.h"

BackendSettings BackendSettings::Load(const std::filesystem::path& file) {
    BackendSettings backend;
    const ZUV::InstalledSettings section = ZUV::InstalledSettings::Load(file).Section("backend");
    backend.BaseUrl = section.Text("baseUrl");
    backend.EventIsDev = section.Flag("eventIsDev", backend.EventIsDev);
    backend.SaveUrl = section.Text("saveUrl");
    backend.SaveIsDev = section.Flag("saveIsDev", backend.SaveIsDev);
    return backend;
}
