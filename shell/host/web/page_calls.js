// The page calls of the canvas host (page_calls.h), linked with --js-library. Each
// hands over to the page object that the page gives the module when it makes it
// (Module.page, web/page/zoop.js): the host knows nothing of the page's elements.
mergeInto(LibraryManager.library, {
  page_create_window: function (width, height) {
    Module.page.createWindow(width, height);
  },
  page_destroy_window: function () {
    Module.page.destroyWindow();
  },
  page_present: function (rgba, width, height) {
    Module.page.present(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
  },
  page_move_window: function (x, y) {
    Module.page.moveWindow(x, y);
  },
  page_next_input: function (kind, key, x, y) {
    var input = Module.page.nextInput();
    if (!input) return 0;
    HEAP32[kind >> 2] = input.kind;
    HEAP32[key >> 2] = input.key || 0;
    HEAP32[x >> 2] = input.x || 0;
    HEAP32[y >> 2] = input.y || 0;
    return 1;
  },
  page_wait__deps: ['$Asyncify'],
  page_wait: function (ms) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module.page.wait(ms, wakeUp);
    });
  },
  page_hidden: function () {
    return Module.page.hidden() ? 1 : 0;
  },
  page_frame_drawn: function (frame) {
    Module.page.frameDrawn(frame);
  },
  page_holds: function (frames) {
    return Module.page.holds(frames) ? 1 : 0;
  },
  page_message: function (caption, text, missingFiles, problems) {
    Module.page.message(UTF8ToString(caption), UTF8ToString(text), UTF8ToString(missingFiles),
                        UTF8ToString(problems));
  },
  page_program_ended: function (result) {
    Module.page.ended(result);
  },
});
