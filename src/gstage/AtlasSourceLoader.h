#pragma once
// Loads one atlas: its file ("<folder><name>.xml"), then its picture
// ("<folder><imagePath>"). The picture path must stay inside the atlas
// folder, and every sprite must lie on the picture; otherwise, or when a file
// cannot be read, the atlas fails with its name.

#include <memory>
#include <string>
#include <string_view>

#include "foundation/IDisposable.h"
#include "gstage/AtlasDefinition.h"
#include "gstage/AtlasDefinitionLoader.h"
#include "gstage/AtlasSource.h"
#include "gstage/BitmapDataLoader.h"
#include "platform/render/Picture.h"
#include "platform/render/PictureDecoder.h"
#include "platform/runtime/AssetLoader.h"
#include "platform/signals/Signal.h"

namespace morvi::gstage {

class AtlasSourceLoader : public foundation::IDisposable {
public:
    using Loaded = platform::Signal<const std::string&, const std::shared_ptr<AtlasSource>&>;
    using Fault = platform::Signal<const std::string&>;

    // The files and the decoder must outlive the loader.
    AtlasSourceLoader(platform::AssetLoader& files, const platform::PictureDecoder& decoder);
    AtlasSourceLoader(const AtlasSourceLoader&) = delete;
    AtlasSourceLoader& operator=(const AtlasSourceLoader&) = delete;

    // atlasFolderPath ends in "/".
    void _load(const std::string& atlasFolderPath, const std::string& atlasName);
    // The atlas name and its source.
    Loaded& _loaded() { return m_loaded; }
    // The atlas name; the reason went to stderr.
    Fault& _fault() { return m_fault; }
    void _dispose() override;

    // Relative, and no ".." or "\": the picture stays in the atlas folder.
    static bool isInsideFolder(std::string_view imagePath);

private:
    void o_onDefinition(const std::shared_ptr<AtlasDefinition>& definition);
    void o_onPicture(const std::shared_ptr<platform::Picture>& picture,
                     const std::shared_ptr<platform::TexturePage>& page);
    void o_fail();

    platform::AssetLoader& m_files;
    const platform::PictureDecoder& m_decoder;
    std::string m_folder;
    std::string m_name;
    std::unique_ptr<AtlasDefinitionLoader> m_definitionLoader;
    std::unique_ptr<BitmapDataLoader> m_pictureLoader;
    std::shared_ptr<AtlasDefinition> m_definition;
    Loaded m_loaded;
    Fault m_fault;
};

}  // namespace morvi::gstage
