#pragma once
// The desktop's bin: the images the story has unlocked, as thumbnails with their names, and a viewer
// that shows one full size.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/interface/abs_panel.hpp"

namespace Mirevand::UI::MenuOS::MenuOSComponents {

class BinImageViewerPanel : public ABSPanel {
public:
    engine::Ref<engine::text::RichText> _tfLabel;
    engine::Ref<engine::ui::Image> _image;

    void Setup(const std::string& label, std::shared_ptr<engine::ui::Sprite> picture);
    void Update() override;
    // The frame whose pad back press this viewer took, so that the bin does not close on it too.
    std::int64_t backPressFrame = -1;
};

class BinThumbnail : public engine::Component, public engine::ui::IPointerEnterHandler, public engine::ui::IPointerExitHandler {
public:
    engine::Ref<engine::ui::RectTransform> _imageContainer;
    engine::Ref<engine::ui::Image> _image;
    engine::Ref<engine::text::RichText> _tf;
    engine::Ref<engine::ui::Button> button;
    std::string label;
    std::shared_ptr<engine::ui::Sprite> fullImage;

    void Setup(const std::string& imgLabel, std::shared_ptr<engine::ui::Sprite> thumbnail, std::shared_ptr<engine::ui::Sprite> full);

    void Start() override;
    void OnDestroy() override;
    void OnPointerEnter(engine::ui::PointerEventData&) override;
    void OnPointerExit(engine::ui::PointerEventData&) override;

private:
    void BuildTween();
    engine::tween::Tween _rolloverTween;
};

class BinPanel : public ABSPanel {
public:
    engine::Ref<BinImageViewerPanel> _imageViewer;
    engine::Ref<engine::ui::ScrollRect> _scrollView;
    engine::Ref<engine::Transform> _thumbnailsContainer;
    // Makes a thumbnail under the given parent; kept outside the window, so rebuilding never
    // destroys it.
    std::function<BinThumbnail*(engine::Transform* parent)> _thumbnailTemplate;
    float _gamepadScrollSpeed = 1.0f;

    bool Open(bool open, bool immediate) override;
    void RefreshThumbnails();
    std::shared_ptr<engine::ui::Sprite> GetSprite(const std::string& resourcesPath);
    void OnThumbnailClicked(BinThumbnail* thumbnail);
    void OnImageViewerCloseRequest(ABSPanel* window);
    std::size_t loadedPictureCount() const { return _pathToLoadedResource.size(); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::map<std::string, std::shared_ptr<engine::ui::Sprite>> _pathToLoadedResource;
};

}  // namespace Mirevand::UI::MenuOS::MenuOSComponents
